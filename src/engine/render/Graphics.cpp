#include "engine/render/Graphics.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/Shared.h"
#include "engine/platform/Screen.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/StepSmoothing.h"
#include "engine/render/gl/CaptureTarget.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/render/gl/GlContext.h"

namespace Engine {

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Pixels Graphics::Capture() {
    if (!GlContext::AnyIsCurrent()) ownContext = std::make_unique<GlContext>();
    if (!target) target = std::make_unique<CaptureTarget>();
    target->Begin(Screen::Width(), Screen::Height(), smoothCaptures);
    Draw();
    return target->Finish();
}

Pixels Graphics::CaptureSettled() {
    // Enough for a screenful of the largest pictures; a frame that never settles, since it draws something new each
    // time, gives its last.
    constexpr int kMostFrames = 300;
    PictureDecoder& decoder = Shared<PictureDecoder>();
    // A frame asks for the pictures that it lacks, and a picture's copy to the device goes a few rows a frame.
    Pixels pixels;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        decoder.Finish();
        const int requests = decoder.RequestCount();
        pixels = Capture();
        if (decoder.RequestCount() == requests && !drawer->IsCopying()) break;
    }
    return pixels;
}

void Graphics::SaveScreenshot(const std::string& pngPath) {
    Pixels pixels = CaptureSettled();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), pixels.width, pixels.height, 32,
                                                              4 * pixels.width, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("Cannot write " + pngPath + ": " + IMG_GetError());
}

void Graphics::Draw() {
    if (!drawer) drawer = std::make_unique<FrameDrawer>();
    const StepSmoothing::Scope smoothed;
    statistics = drawer->Draw(painters);
}

void Graphics::ReleaseDevice() {
    drawer.reset();
    target.reset();
    ownContext.reset();
}

}  // namespace Engine
