/// The base of a panel for a table of plain text. The panels of the content tables rest on `BaseConfigCMS` instead.
#pragma once

#include <memory>

#include "content/editor/ConfigRowList.h"
#include "engine/scene/Registration.h"
#include "engine/ui/TextField.h"

namespace Orbisvale::Data {

template <class T>
class BaseConfig : public ModelRowList<T> {
public:
    static void Describe(Engine::Fields<BaseConfig>& fields) {
        fields.template Inherit<ConfigRowList>().Add("inputRawConfig", &BaseConfig::inputRawConfig);
    }

    virtual std::shared_ptr<BaseData<T>> DataConfig() const { return nullptr; }

protected:
    Engine::Ref<Engine::TextField> inputRawConfig;
};

}  // namespace Orbisvale::Data
