/// What a screen is bound to. A view model declares its property names as constants, and calls `OnPropertyChanged`
/// with one after changing the value behind it; the screen redraws the element of that name.
#pragma once

#include <concepts>
#include <memory>

#include "framework/ui/ModelBase.h"

class IViewModel {
public:
    virtual ~IViewModel() = default;

    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

class IViewModelBase : public IViewModel, public PropertyNotifier {
public:
    /// The screen is done with it.
    virtual void Cleanup() = 0;
};

template <std::derived_from<ModelBase> TModel>
class ViewModelBase : public IViewModelBase {
public:
    ViewModelBase(const ViewModelBase&) = delete;
    ~ViewModelBase() override { model->PropertyChanged.RemoveAll(AsListener()); }

    void OnShow() override {}
    void OnHide() override {}
    void Cleanup() override { model->PropertyChanged.RemoveAll(AsListener()); }

protected:
    explicit ViewModelBase(std::shared_ptr<TModel> model) : model(std::move(model)) {
        this->model->PropertyChanged.Add(AsListener(), [this](PropertyNotifier& sender, const PropertyChange& change) {
            OnModelPropertyChanged(sender, change);
        });
    }

    virtual void OnModelPropertyChanged(PropertyNotifier& /*sender*/, const PropertyChange& change) {
        OnPropertyChanged(change.PropertyName);
    }

    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(*this, {propertyName}); }

    const std::shared_ptr<TModel> model;

private:
    /// An identity that, unlike the whole object's, is the same during construction, life and destruction.
    const auto* AsListener() const { return &model; }
};
