/// What the three managers share: making a view from the template named after its class, under one root of the
/// scene's "MainUI".
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "framework/ui/UIScreenBase.h"

template <class T>
concept View = std::derived_from<T, UIScreenBase>;

/// Owned by a `shared_ptr`, so that a creation in flight survives the scene load that replaces its manager.
class ViewManager : public std::enable_shared_from_this<ViewManager> {
public:
    /// Destroys every view under the root, shown or not.
    void Clear();
    /// Whether a view stands under the root, shown or still being made.
    bool HasView() const;

protected:
    /// A view's class, for code that is not a template.
    struct ViewType {
        template <View T>
        static ViewType Of() {
            return {Engine::ShortTypeName(typeid(T)),
                    [](const Engine::Node& node) -> Engine::Ref<UIScreenBase> { return node.GetComponent<T>(); }};
        }

        std::string name;
        Engine::Ref<UIScreenBase> (*findOn)(const Engine::Node& node);
    };

    using ViewTask = Engine::Task<Engine::Ref<UIScreenBase>>;

    enum class EInitialize { No, Yes };

    ViewManager(std::string_view rootName, std::string_view addressPrefix);

    bool HasRoot() const { return root != nullptr; }
    /// Inactive, and made under the loading overlay. False, and logged, when the template or its view is missing.
    ViewTask CreateView(ViewType type, EInitialize initialize, std::shared_ptr<IViewModelBase> viewModel = nullptr);

    template <View T>
    static Engine::Task<Engine::Ref<T>> As(ViewTask view) {
        co_return (co_await view).template As<T>();
    }

private:
    Engine::Ref<Engine::Node> root;
    std::string_view addressPrefix;
};
