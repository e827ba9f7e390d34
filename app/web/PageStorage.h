#pragma once
// Stored settings in the browser: the page mounts its IndexedDB store on the settings folder
// before the game starts; after every save the page copies the folder back into the store
// (web/page.js), and again when the page is hidden.
#include "engine/Settings.h"

namespace app {

class PageStorage {
  public:
    explicit PageStorage(engine::Settings& settings);
    ~PageStorage();
    PageStorage(const PageStorage&) = delete;
    PageStorage& operator=(const PageStorage&) = delete;

    // Where the page mounts the store; the game's --data-dir.
    static constexpr const char* kFolder = "/settings";

  private:
    engine::Settings& settings_;
};

}  // namespace app
