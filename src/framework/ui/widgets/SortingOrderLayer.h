/// Sets where the canvas on its node is drawn among the others.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class SortingOrderLayer : public Engine::Component {
public:
    static void Describe(Engine::Fields<SortingOrderLayer>& fields);

    void UpdateSortingLayer();

    void OnStart() override;

private:
    std::string sortingLayer;
    int sortingOrder = 0;
    bool autoSetOrderBySiblingIndex = true;
};
