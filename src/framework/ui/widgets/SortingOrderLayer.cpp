/*
 * Copies the layer and order to the canvas on start; the order can be applied again later through
 * the registered handler.
 */
#include "framework/ui/widgets/SortingOrderLayer.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(SortingOrderLayer);

using namespace Engine;

void SortingOrderLayer::Describe(Fields<SortingOrderLayer>& fields) {
    fields.Add("sortingLayer", &SortingOrderLayer::sortingLayer)
        .Add("sortingOrder", &SortingOrderLayer::sortingOrder)
        .Add("autoSetOrderBySiblingIndex", &SortingOrderLayer::autoSetOrderBySiblingIndex);
    fields.Handler("UpdateSortingLayer", &SortingOrderLayer::UpdateSortingLayer);
}

void SortingOrderLayer::OnStart() {
    // The layer is set only here, while UpdateSortingLayer touches the order alone.
    GetComponent<Canvas>()->sortingLayer = sortingLayer;
    UpdateSortingLayer();
}

void SortingOrderLayer::UpdateSortingLayer() {
    // Replaces the configured order. Nothing here watches the siblings, so call it again after
    // they are rearranged.
    if (autoSetOrderBySiblingIndex) sortingOrder = GetNode()->SiblingIndex();
    GetComponent<Canvas>()->sortingOrder = sortingOrder;
}
