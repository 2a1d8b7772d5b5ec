/*
 * Plays generated tones through the audio engine and measures the result. With a loopback mixer
 * open, a test renders the sound itself, and Listen turns the samples into a peak and a frequency.
 * Without one, a test moves time on with Advance and asks the source whether it still plays. A
 * spawned speaker starts its one-second tone by itself, so a test that wants silence first has to
 * stop it. The remaining tests give the loader WAV data that it must refuse.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestSounds.h"

using namespace Engine;

namespace {

constexpr int kRate = 44100;

HarnessOptions WithSounds() {
    HarnessOptions options;
    // ToneWavAs takes seconds, bits per sample, whether they are floats, and channels. LongCut
    // keeps 44 bytes of header and 2 bytes for each of 8000 samples a second over 10 seconds:
    // 160044 bytes.
    options.assets = {{"sounds/Tone.wav", ToneWav(1)},
                      {"sounds/Long.wav", ToneWav(12)},
                      {"sounds/Long8.wav", ToneWavAs(11, 8, false, 1)},
                      {"sounds/Long16.wav", ToneWavAs(11, 16, false, 2)},
                      {"sounds/Long32.wav", ToneWavAs(11, 32, false, 2)},
                      {"sounds/LongFloat.wav", ToneWavAs(11, 32, true, 2)},
                      {"sounds/LongSix.wav", ToneWavAs(11, 16, false, 6)},
                      {"sounds/Long24.wav", ToneWavAs(11, 24, false, 1)},
                      {"sounds/LongCut.wav", ToneWavAs(11, 16, false, 1).substr(0, 44 + 2 * 8000 * 10)},
                      {"sounds/Text.wav", "not a sound"},
                      {"sounds/Empty.wav", ToneWav(0)},
                      {"sounds/Cut.wav", ToneWav(1).substr(0, 30)},
                      {"templates/Speaker.json", R"({"AudioSource": {"clip": "Tone"}})"}};
    return options;
}

struct Heard {
    float peak = 0;
    float hertz = 0;
};

/// The left channel over a tenth of a second, once the mixer has eased into the latest change.
Heard Listen(Mixer& mixer) {
    // These 2205 frames are thrown away, so that a fade from the latest change does not count in
    // the peak.
    mixer.Render(kRate / 20);
    const std::vector<float> samples = mixer.Render(kRate / 10);
    Heard heard;
    // Left and right samples alternate, so a step of 2 stays on the left. Starting at 2 leaves an
    // earlier left sample to compare with.
    for (std::size_t index = 2; index < samples.size(); index += 2) {
        heard.peak = std::max(heard.peak, std::abs(samples[index]));
        // Each upward crossing of zero is one cycle, worth 10 Hz in a tenth of a second. A tone of
        // 441 Hz gives 44 or 45 crossings, read as 440 or 450, so a comparison needs some
        // tolerance.
        if (samples[index - 2] < 0 && samples[index] >= 0) heard.hertz += 10;
    }
    return heard;
}

class Audio : public testing::Test, public EngineHarness {
protected:
    Audio() : EngineHarness(WithSounds()) {}

    static Ref<AudioSource> Speaker() { return Spawn("Speaker")->GetComponent<AudioSource>(); }
};

TEST_F(Audio, VolumePitchAndPauseChangeTheMix) {
    Mixer* mixer = Mixer::OpenLoopback(kRate);
    ASSERT_TRUE(mixer);
    const auto source = Speaker();
    source->SetLoop(true);
    const Heard full = Listen(*mixer);
    EXPECT_GT(full.peak, 0.2f);
    EXPECT_NEAR(full.hertz, 441, 15);

    source->SetVolume(0.25f);
    EXPECT_NEAR(Listen(*mixer).peak / full.peak, 0.25f, 0.02f);
    source->SetPitch(2);
    EXPECT_NEAR(Listen(*mixer).hertz, 882, 15);
    source->Pause();
    EXPECT_LT(Listen(*mixer).peak, 1e-3f);
    source->Resume();
    // At pitch 2 the tone lasts half a second, so this second runs past its end and only looping
    // keeps it audible. The volume is still 0.25, hence the limit of 0.05 below, a quarter of 0.2.
    mixer->Render(kRate);
    EXPECT_GT(Listen(*mixer).peak, 0.05f) << "it loops";
    App().SetPaused(true);
    EXPECT_LT(Listen(*mixer).peak, 1e-3f) << "a minimised game is silent";
    App().SetPaused(false);
    EXPECT_GT(Listen(*mixer).peak, 0.05f);
    source->GetNode()->SetActive(false);
    EXPECT_LT(Listen(*mixer).peak, 1e-3f);
}

TEST_F(Audio, OneShotsOverlap) {
    Mixer* mixer = Mixer::OpenLoopback(kRate);
    ASSERT_TRUE(mixer);
    const auto source = Speaker();
    source->Stop();
    source->PlayOneShot(source->Clip());
    const float one = Listen(*mixer).peak;

    // The first one-shot has sounded for just 0.15 s and must end here, or three would be mixed.
    // The next two start with no rendering between them, so they run in step and their peaks add
    // up to double.
    source->Stop();
    source->PlayOneShot(source->Clip());
    source->PlayOneShot(source->Clip());
    EXPECT_NEAR(Listen(*mixer).peak / one, 2, 0.05f);
}

// Twelve seconds are more than a sound that is held in memory: it is read from its file, a second ahead.
TEST_F(Audio, ALongSoundIsStreamedFromItsFileAndLoops) {
    Mixer* mixer = Mixer::OpenLoopback(kRate);
    ASSERT_TRUE(mixer);
    const auto clip = Assets::Require<AudioClip>("Long");
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_THAT(clip->samples, testing::IsEmpty());
    EXPECT_NEAR(clip->Seconds(), 12, 1e-3);

    const auto source = Speaker();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    // Each round renders half the given number of seconds, and Listen adds 0.15. The fourth
    // listens about 15.5 s in, past the first loop at 12, and the fifth about 28 s in, past the
    // second at 24.
    for (const int second : {1, 5, 11, 13, 25}) {
        mixer->Render(kRate * second / 2);
        const Heard heard = Listen(*mixer);
        EXPECT_GT(heard.peak, 0.2f) << second;
        EXPECT_NEAR(heard.hertz, 441, 15) << second;
    }
    source->SetLoop(false);
    mixer->Render(kRate * 13);
    EXPECT_LT(Listen(*mixer).peak, 1e-3f) << "it has ended";
}

TEST_F(Audio, LongSoundsOfEverySampleFormatAreStreamed) {
    Mixer* mixer = Mixer::OpenLoopback(kRate);
    ASSERT_TRUE(mixer);
    const auto source = Speaker();
    source->SetLoop(true);
    for (const char* name : {"Long8", "Long16", "Long32", "LongFloat", "LongSix"}) {
        const auto clip = Assets::Require<AudioClip>(name);
        EXPECT_TRUE(clip->IsStreamed()) << name;
        // LongSix has six channels in its file, yet its clip reports two.
        EXPECT_EQ(clip->channels, std::string_view(name) == "Long8" ? 1 : 2) << name;
        source->SetClip(clip);
        source->Play();
        mixer->Render(kRate * 12);
        const Heard heard = Listen(*mixer);
        EXPECT_GT(heard.peak, 0.1f) << name;
        EXPECT_NEAR(heard.hertz, 441, 15) << name;
    }
}

TEST_F(Audio, ALongSoundIsTakenAsItsFileHoldsIt) {
    EXPECT_FALSE(Assets::Load<AudioClip>("Long24"));
    EXPECT_TRUE(Logged("Long24.wav: a sound longer than 10 s is played from its file"));
    // Its header promises eleven seconds; it holds ten, and is held in memory as any short sound.
    const auto cut = Assets::Require<AudioClip>("LongCut");
    EXPECT_FALSE(cut->IsStreamed());
    EXPECT_NEAR(cut->Seconds(), 10, 1e-3);
}

TEST_F(Audio, WithoutADeviceItFollowsRealTime) {
    // A scale of 0 stops game time, so a sound that still moves on here follows real time.
    Time::SetScale(0);
    const auto source = Speaker();
    Advance(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Advance(5);

    source->Resume();
    // Half a second of the tone is left, which takes 0.25 s at pitch 2: it plays on after 0.2 s
    // and is over after 0.3.
    source->SetPitch(2);
    Advance(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->Resume();
    EXPECT_FALSE(source->IsPlaying()) << "what has ended stays ended";

    source->SetClip(Assets::Require<AudioClip>("Long"));
    source->SetPitch(1);
    source->SetLoop(false);
    source->Play();
    Advance(11.5f);
    EXPECT_TRUE(source->IsPlaying()) << "a streamed sound lasts as long as its file says";
    Advance(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ItStopsWithItsNodeAndPlaysAgainUnlessToldNotTo) {
    const auto source = Speaker();
    for (const bool playWhenEnabled : {true, false}) {
        source->playWhenEnabled = playWhenEnabled;
        source->GetNode()->SetActive(false);
        // Play on an inactive node starts nothing and is not remembered: with playWhenEnabled
        // false, the source stays quiet when its node is active again.
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        source->GetNode()->SetActive(true);
        EXPECT_EQ(source->IsPlaying(), playWhenEnabled);
    }
}

TEST(AudioClip, AFileWithNoSoundIsRefusedInPlainWords) {
    const std::string tone = ToneWav(1);
    // The first 44 bytes are the header alone, and a 45th is still too little to count as sound.
    const std::pair<std::string, const char*> cases[] = {
        {"", "the file is empty"},
        {ToneWav(0), "holds no samples"},
        {tone.substr(0, 44), "cut short after its header"},
        {tone.substr(0, 45), "cut short after its header"},
        {"not a sound", "not a readable WAV file"},
    };
    for (const auto& [bytes, words] : cases) {
        try {
            AudioClip::FromWav(bytes);
            ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(words)) << bytes.size() << " bytes";
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("Parameter"))) << bytes.size() << " bytes";
        }
    }
}

TEST_F(Audio, ACorruptFileIsAFailedLoad) {
    for (const std::string name : {"Text", "Empty", "Cut"}) {
        EXPECT_FALSE(Assets::Load<AudioClip>(name)) << name;
        EXPECT_TRUE(Logged(name + ".wav"));
    }
}

}  // namespace
