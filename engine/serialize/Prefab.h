#pragma once
// A prefab: a template object tree kept as its file (assets/prefabs/<id>.json). Fields of type
// std::shared_ptr<engine::Prefab> refer to one by id; engine::Instantiate builds a copy of it.
#include <string>

#include "engine/Asset.h"
#include "engine/serialize/Json.h"

namespace engine {

class AssetDatabase;

class Prefab : public Asset {
  public:
    Prefab(AssetDatabase& database, std::string file, const Json& document)
        : database_(&database), file_(std::move(file)), document_(&document) {}

    AssetDatabase& database() const { return *database_; }
    const std::string& file() const { return file_; }
    const Json& document() const { return *document_; }

  private:
    AssetDatabase* database_;
    std::string file_;
    const Json* document_;  // owned by the database
};

}  // namespace engine
