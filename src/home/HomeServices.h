/// What the home screens' sources share: short names for the plain services, and a forgiving way to await a request.
#pragma once

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"

namespace HomeServices {

inline Tovrin::APIService& Api() {
    return Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
}

inline Orbisvale::Data::ConfigManager& Config() {
    return Tovrin::ServiceLocator::GetPlainService<Orbisvale::Data::ConfigManager>();
}

inline Orbisvale::Data::GameDataService& GameData() {
    return Tovrin::ServiceLocator::GetPlainService<Orbisvale::Data::GameDataService>();
}

/// For a flow that has to go on: a reply that is not the expected JSON is logged, and counts as no reply.
template <class T>
Engine::Task<RecordPtr<T>> UnlessUnreadable(Engine::Task<RecordPtr<T>> request) {
    try {
        co_return co_await request;
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("The backend's reply could not be read: {}", error.what());
    }
    co_return nullptr;
}

}  // namespace HomeServices
