/// The base of the table editor's panels. A panel shows one content table as rows of input fields; an applied edit
/// lasts until the table is reloaded. The game opens none: instantiate "Editor/" + its class name on a canvas and call
/// `OnShow`.
#pragma once

#include <memory>

#include "content/ConfigManager.h"
#include "content/editor/ConfigRowList.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data {

template <class T>
class BaseConfigCMS : public ModelRowList<T> {
public:
    using Table = std::shared_ptr<CMS::BaseDataCMS<T>>;

    static void Describe(Engine::Fields<BaseConfigCMS>& fields) {
        fields.template Inherit<ConfigRowList>();
        fields.Handler("btnApply_onClicked", &BaseConfigCMS::btnApply_onClicked);
        fields.Handler("btnReset_onClicked", &BaseConfigCMS::btnReset_onClicked);
        fields.Handler("btnCopyToClipboard_onClicked", &BaseConfigCMS::btnCopyToClipboard_onClicked);
    }

    /// Null while the table is not loaded, and the panel is then empty.
    virtual Table DataConfig() const { return nullptr; }

    virtual void OnShow() {
        const Table table = DataConfig();
        this->RefreshData(table ? table->Datas() : CMS::Rows<T>{});
    }

    void btnApply_onClicked() {
        for (const auto& row : this->ConfigRows()) {
            if (row->GetNode()->IsSwitchedOn()) row->ApplyDataToDataModel();
        }
        if (const Table table = DataConfig()) table->SaveToCache();
    }

    /// Drops the stored copy and whatever was typed since the last apply. Applied edits stay: the load is not forced.
    void btnReset_onClicked() {
        if (const Table table = DataConfig()) GamePrefs::DeleteKey(table->FileName());
        Content().LoadDatas().Forget();
        OnShow();
    }

    void btnCopyToClipboard_onClicked() {
        const Table table = DataConfig();
        Engine::Shared<Engine::Input>().writeClipboard(table ? table->GetCurrentDataAsJson() : "");
    }

protected:
    static ConfigManager& Content() { return Tovrin::ServiceLocator::GetPlainService<ConfigManager>(); }
};

}  // namespace Orbisvale::Data
