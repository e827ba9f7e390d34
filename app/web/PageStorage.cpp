/*
 * Joins the settings' save event under its own address and leaves by the same, so the settings
 * must outlive it.
 */
#include "app/web/PageStorage.h"

#include <emscripten.h>

namespace app {

namespace {
EM_JS(void, CopySettingsToTheStore, (), { Module.swellPersist(); });
}  // namespace

PageStorage::PageStorage(engine::Settings& settings) : settings_(settings) {
    settings_.onSaved.Join(this, [] { CopySettingsToTheStore(); });
}

PageStorage::~PageStorage() {
    settings_.onSaved.Leave(this);
}

}  // namespace app
