/*
 * Runs the effect, music and voice services on generated tones and observes them through the audio
 * sources in the scene. Clip lengths are part of the tests: they decide what is still playing
 * after a given time and which footstep was heard. Effects are read as a list of node names under
 * one root, while music, voice and footsteps each have a source found by its node's name.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/FrameworkTest.h"
#include "framework/audio/BGMService.h"
#include "framework/audio/SoundService.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/GamePrefs.h"
#include "support/engine/TestSounds.h"

using namespace Engine;
using namespace Orbisvale;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Sounds : FrameworkTest {
    Sounds() : FrameworkTest(Clips()) {}

    /// Each lasts a second, except footstep n of the stage "T", which lasts n.
    static Files Clips() {
        const auto clip = [](const std::string& address, float seconds) {
            return std::pair("sounds/" + address + ".wav", ToneWav(seconds, 100, 8000));
        };
        Files files;
        for (const char* name :
             {"sfx_Drop", "sfx_HeroAttack", "sfx_HeroSkill_CBT-01", "sfx_Positive", "bgm_Home", "bgm_T"}) {
            files.push_back(clip(fmt::format("Sounds/{}", name), 1));
        }
        for (const char* name : {"T_Die", "T_Talk1", "T_Talk2"})
            files.push_back(clip(fmt::format("Voice/Battle/{}", name), 1));
        files.push_back(clip("Sounds/sfx_Long", 11));
        // The length equals the number, so a test can tell from the playing time which footstep it
        // heard.
        for (int n = 1; n <= 4; ++n)
            files.push_back(clip(fmt::format("Sounds/sfx_Footsteps_T_{}", n), static_cast<float>(n)));
        return files;
    }

    template <class T = SoundService>
    static T& Service() {
        return Tovrin::ServiceLocator::GetPlainService<T>();
    }

    static Ref<AudioSource> Source(std::string_view path) { return Scenes::Find(path)->GetComponent<AudioSource>(); }

    // Runs two frames first, so that sounds requested just before have loaded and started. A call
    // therefore also moves time on a little. The names read back are the clip addresses.
    std::vector<std::string> Playing() {
        Frames(2);
        std::vector<std::string> names;
        for (const auto& source : Scenes::Find("SoundFXRoot")->FindComponentsBelow<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->GetNode()->name);
        }
        return names;
    }
};

TEST_F(Sounds, FirstTimeSoundsOfOneFrameAllPlayAndStopByName) {
    SoundService::PlaySoundEffect(SoundService::PathOf(ESoundFx::sfx_HeroSkill, "CBT-01"), /*isLoop=*/true);
    SoundService::PlayButtonSound(EButtonSoundType::Positive);
    SoundService::PlaySoundEffect("sfx_Missing");
    EXPECT_THAT(Playing(), ElementsAre("Sounds/sfx_HeroSkill_CBT-01", "Sounds/sfx_Positive"));

    // Part of the name is enough to stop an effect: "CBT-01" ends the one playing as
    // "Sounds/sfx_HeroSkill_CBT-01", while "CBT-02" matches nothing. After three seconds the
    // one-second button sound is over and only the loop remains.
    SoundService::StopSoundEffect("CBT-02");
    Advance(3);
    EXPECT_THAT(Playing(), ElementsAre("Sounds/sfx_HeroSkill_CBT-01"));
    SoundService::StopSoundEffect("CBT-01");
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Sounds, AnEffectTooLongToHoldIsRefusedNamingItsFile) {
    SoundService::PlaySoundEffect("sfx_Long");
    SoundService::CreateAudioSourceAndPlay("sfx_Long", /*isLoop=*/false, nullptr);
    EXPECT_THAT(Playing(), IsEmpty());
    // The node for the refused clip exists all the same; its source just stays silent.
    EXPECT_FALSE(Scenes::Find("sfx_Long")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(
        Logged("Sounds/sfx_Long.wav: a sound effect lasts at most 10 s, and this one 11.0 s; it is not played"));
}

TEST_F(Sounds, SourcesGrowOnDemandButDropsDoNotPileUp) {
    for (int round = 0; round < 2; ++round) {
        for (int count = 0; count < 6; ++count) {
            SoundService::PlaySoundEffect(ESoundFx::sfx_HeroAttack);
            SoundService::PlaySoundEffect(ESoundFx::sfx_Drop);
            Frame();
        }
        // Six attacks overlap on six sources, while the six drops share one, which makes 7. All
        // began within a few frames, so none of the one-second clips has ended yet.
        EXPECT_EQ(Playing().size(), 7u);
        // Lets the clips run out, so that the second round finds free sources. That is why the
        // root still has 7 children at the end and not more.
        Advance(1.1f);
    }
    EXPECT_EQ(Scenes::Find("SoundFXRoot")->ChildCount(), 7);
}

TEST_F(Sounds, PausedEffectsGoOnWhereTheyWere) {
    Await(Service().PlaySound("Sounds/sfx_Drop", false));
    Service().Pause();
    // A second pause must not forget which sources the first one stopped, or nothing would resume.
    Service().Pause();
    // Longer than the clip itself, so it can only be heard again if its position was held
    // meanwhile.
    Advance(3);
    EXPECT_THAT(Playing(), IsEmpty());
    Service().UnPause();
    EXPECT_THAT(Playing(), ElementsAre("Sounds/sfx_Drop"));
}

TEST_F(Sounds, VolumesApplyAtOnceAndAreReadBackAfterARestart) {
    // Fetches the services before looking up any source, because the lookup needs their nodes to
    // be in the scene. The first two values both belong to the sound service: an effect source and
    // the footsteps.
    const auto volumes = [] {
        Service();
        Service<BGMService>();
        Service<VoiceService>();
        return std::vector{Source("SoundFX_4")->Volume(), Source("FootStepSFX")->Volume(), Source("BGM")->Volume(),
                           Source("Voice")->Volume()};
    };
    EXPECT_THAT(volumes(), testing::Each(0.5f));
    Service().SetVolume(0.1f);
    Service<BGMService>().SetBGMVolume(0.2f);
    Service<VoiceService>().SetVoiceVolume(0.3f);
    LoadScene("Empty");
    EXPECT_THAT(volumes(), ElementsAre(0.1f, 0.1f, 0.2f, 0.3f));
    Restart();
    EXPECT_THAT(volumes(), ElementsAre(0.1f, 0.1f, 0.2f, 0.3f));
}

TEST_F(Sounds, AMusicNodeWithoutASourcePlaysAndStoresNothing) {
    // Made before the service is first fetched, so the service meets a node of that name that has
    // no audio source.
    Node::Create("BGM");
    Await(BGMService::PlayTrack(EBGM::bgm_Home));
    Service<BGMService>().SetBGMVolume(0.9f);
    EXPECT_TRUE(Logged("BGM has no audio source"));
    // The fallback of -1 comes back, which shows that the volume of 0.9 was not stored.
    EXPECT_EQ(GamePrefs::GetFloat(kBgmVolumeKey, -1), -1);
}

TEST_F(Sounds, EachRoundOfFootstepsPlaysEveryClipOnce) {
    Await(Service().LoadFootstepSounds("T"));
    const auto feet = Source("FootStepSFX");
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 5; ++round) {
        std::vector<int> order;
        for (int step = 0; step < 4; ++step) {
            SoundService::PlayFootStepSound();
            // Allows pitches from about 0.95 to 1.25.
            EXPECT_NEAR(feet->Pitch(), 1.1f, 0.151f);
            const double start = Time::RealNow();
            RunUntil([&] { return !feet->IsPlaying(); });
            // Pitch shortens or stretches the playing time, so multiplying by it gives back the
            // clip's own length, which is its number. Clip 3 at pitch 1.2 lasts 2.5 s, and 2.5 *
            // 1.2 = 3. Rounding absorbs the part of a frame by which the end is noticed late.
            order.push_back(RoundToInt((Time::RealNow() - start) * feet->Pitch()));
        }
        EXPECT_THAT(order, testing::UnorderedElementsAre(1, 2, 3, 4));
        orders.insert(order);
    }
    // At least two of the five rounds must differ in order, so a fixed sequence would fail.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(Sounds, FootstepsWithoutClipsAreSilent) {
    // Deliberately not awaited: the first steps fall while loading may still be under way, and
    // later ones after it has finished without clips.
    const Task<> loading = Service().LoadFootstepSounds("Unknown");
    for (int step = 0; step < 12; ++step) {
        SoundService::PlayFootStepSound();
        EXPECT_FALSE(Source("FootStepSFX")->IsPlaying());
        Frame();
    }
    EXPECT_TRUE(loading.IsDone());
}

TEST_F(Sounds, AnAttachedSoundIsMadeOnceAndGoesWithItsParent) {
    const Ref<Node> shot = Node::Create("Shot");
    // The second call finds the sound already attached to this parent and adds no other child.
    for (int count = 0; count < 2; ++count) SoundService::CreateAudioSourceAndPlay("sfx_Drop", /*isLoop=*/true, shot);
    // Twice the clip's length, so the source can only be playing still because it loops.
    Advance(2);
    ASSERT_EQ(shot->ChildCount(), 1);
    const auto source = Source("Shot/sfx_Drop");
    EXPECT_TRUE(source->IsPlaying());
    shot->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    shot->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sounds, MusicFadesOutInRealTimeUnlessATrackStartsMeanwhile) {
    Await(BGMService::PlayTrack(EBGM::bgm_Home));
    const auto music = Source("BGM");
    // Scaled time stands still from here, so a fade that used it would never move.
    Time::SetScale(0);
    Service<BGMService>().Pause();
    Advance(0.25f);
    // Half way through a fade of half a second from 0.5. The next 0.3 s bring the total to 0.55 s,
    // past its end, where the volume is exactly 0 and the source has stopped.
    EXPECT_NEAR(music->Volume(), 0.25f, 0.03f);
    Advance(0.3f);
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_FALSE(music->IsPlaying());

    Await(BGMService::PlayTrack(EBGM::bgm_Home));
    Service<BGMService>().Pause();
    Advance(0.25f);
    // Starts a track in the middle of the fade. The fade has to be dropped, or it would go on to
    // silence the new music; instead the volume is back at 0.5.
    Await(BGMService::PlayTrack("Sounds/bgm_T"));
    Advance(3);
    EXPECT_EQ(music->Volume(), 0.5f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Sounds, TheLatestLineWinsEvenOverOneThatIsStillLoading) {
    auto& voice = Service<VoiceService>();
    voice.PlayCharacterDieVoice("T");
    // Comes while the line is still loading, and must also keep it from starting once it has
    // loaded.
    voice.Stop();
    Frames(2);
    EXPECT_FALSE(Source("Voice")->IsPlaying());

    voice.PlayCharacterTalkVoice("T");
    // Overtakes the talk line before that has loaded, so the clip on the source must be this one,
    // whichever finishes loading first.
    voice.PlayCharacterDieVoice("T");
    Frames(2);
    EXPECT_TRUE(Source("Voice")->IsPlaying());
    EXPECT_EQ(Source("Voice")->Clip(), Assets::Require<AudioClip>("Voice/Battle/T_Die"));
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
