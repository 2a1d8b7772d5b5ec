/*
 * Makes the first copy at once and waits after each one, so the defaults of 100 copies at 0.1 s
 * take about ten seconds; an amount of zero makes none.
 */
#include "framework/ui/effects/ImageLazyLoadDemo.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(ImageLazyLoadDemo);

using namespace Engine;

void ImageLazyLoadDemo::Describe(Fields<ImageLazyLoadDemo>& fields) {
    fields.Add("template", &ImageLazyLoadDemo::templateNode)
        .Add("amount", &ImageLazyLoadDemo::amount)
        .Add("timeDelay", &ImageLazyLoadDemo::timeDelay);
}

Task<> ImageLazyLoadDemo::Fill() {
    for (int made = 0; made < amount; ++made) {
        templateNode->Instantiate(GetNode());
        co_await Wait::Seconds(timeDelay);
    }
}
