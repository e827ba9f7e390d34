#pragma once
// Behaviour base that gives each scene service type one lazily found instance.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TypeName.h"

namespace Templates {

template <class T>
class Singleton : public engine::Behaviour {
  public:
    // The live instance of T in the loaded scenes; raises an error when there is none.
    static T& Instance() {
        if (!instance_) FindInstance();
        return *instance_;
    }
    // The instance an earlier Instance() found, while it lives, or null: never searches, never raises.
    static T* FoundInstance() { return instance_.Get(); }

  private:
    static void FindInstance() {
        const std::vector<T*> found = engine::Runtime::Current().FindObjectsOfType<T>();
        if (found.size() > 1) engine::Log::Error("В сцене найдено несколько синглтонов.");
        const std::string& type = engine::TypeName<T>();
        if (found.empty()) throw engine::ContentError("В сцене не найдено синглтона " + type);
        engine::Log::Info("Set component " + type + " in " + found.front()->gameObject()->name() +
                          " GameObject as " + type + " Singleton.");
        instance_ = found.front();
    }

    // A handle, so an instance destroyed with its scene reads as empty and is looked up again.
    static inline engine::Ref<T> instance_;
};

}  // namespace Templates
