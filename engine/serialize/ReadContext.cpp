/*
 * Keeps track of the place in a file being read and holds back the work that must wait until its
 * objects exist. Steps push and pop tokens on a shared path, from which Pointer and Fail make the
 * error location. References are queued with their pointer by DeferReference and looked up later
 * by ResolveReferences through FindByPath. Required fields are noted during the read, handed from
 * a prefab's context to that of its instance, and checked by CheckRequired, which must come after
 * the references are resolved.
 */
#include "engine/serialize/ReadContext.h"

#include "engine/Excerpt.h"
#include "engine/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/TypeRegistry.h"

namespace engine {

namespace {
// JSON Pointer separates tokens with '/' and escapes with '~', so both are replaced: "a/b~c"
// becomes "a~1b~0c".
std::string EscapePointerToken(std::string_view token) {
    std::string escaped;
    escaped.reserve(token.size());
    for (char c : token) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}
}  // namespace

// Steps only note where they are; the pointer text is made when an error needs it, with long keys
// cut to an excerpt.
ReadContext::Step::Step(ReadContext& context, std::string_view key) : context_(context) {
    // Stores a view of the key, not a copy. The destructor pops the last token, so steps must end
    // in the reverse order of their start, as nested scopes do.
    context_.path_.push_back({key, 0, false});
}

ReadContext::Step::Step(ReadContext& context, std::size_t index) : context_(context) {
    context_.path_.push_back({{}, index, true});
}

// Tokens "objects", 2 and "name" give "/objects/2/name"; with no open step the result is empty,
// which stands for the whole document.
std::string ReadContext::Pointer() const {
    std::string pointer;
    for (const auto& token : path_)
        pointer +=
            "/" + (token.isIndex ? std::to_string(token.index) : EscapePointerToken(Excerpt(token.key)));
    return pointer;
}

void ReadContext::Fail(const std::string& problem) const {
    throw LoadError(file_, Pointer(), problem);
}

// Existence is tested before loading so that a missing asset is reported at the reference in this
// file, with the path that was expected.
std::shared_ptr<Asset> ReadContext::ReadAsset(const std::string& id, bool prefab) {
    if (!assets_) Fail("asset references cannot be read here");
    if (!IsSafeAssetId(id)) Fail("invalid asset id " + Quoted(id));
    if (prefab) {
        if (!assets_->HasPrefab(id))
            Fail("no prefab " + Quoted(id) + " (" + assets_->PrefabPath(id).string() + ")");
        return assets_->LoadPrefab(id);
    }
    if (!assets_->HasAsset(id))
        Fail("no data asset " + Quoted(id) + " (" + assets_->AssetPath(id).string() + ")");
    return assets_->LoadAsset(id);
}

std::string ReadContext::AssetTypeName(const Asset& asset) const {
    if (dynamic_cast<const Prefab*>(&asset)) return "Prefab";
    const AssetType* type = assets_ ? assets_->types().FindAsset(std::type_index(typeid(asset))) : nullptr;
    return type ? type->name : "data asset";
}

void ReadContext::DeferReference(std::string path, Assign assign) {
    // The pointer text is made now, because the steps that lead here will be gone when the
    // reference is resolved.
    pending_.push_back({std::move(path), Pointer(), std::move(assign)});
}

void ReadContext::ResolveReferences(GameObject* root, const std::vector<GameObject*>& roots) {
    // The queue is emptied first, so a second call does not assign the same references again.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& reference : pending) {
        std::string problem;
        GameObject* object = FindByPath(root, roots, reference.path, problem);
        if (object) problem = reference.assign(*object);
        // Thrown directly because Fail would report the current position, not the one where the
        // reference was read.
        if (!problem.empty())
            throw LoadError(file_, reference.pointer,
                            "reference to " + Quoted(reference.path) + ": " + problem);
    }
}

void ReadContext::NoteRequired(Component& component, const ComponentType& type) {
    // Keeps raw pointers, so the component and its type must stay in place until CheckRequired has
    // run.
    if (type.unsetRequired) required_.push_back({&component, &type, Pointer()});
}

void ReadContext::AdoptRequired(ReadContext& prefab, const std::string& instancePointer,
                                const std::string& prefabId, GameObject& instanceRoot) {
    // Pointer, prefab id and root are replaced at each level. If a scene holds B and B holds A, a
    // check from A ends up with the scene's pointer, the id of B and B's root.
    for (auto& check : prefab.required_)
        required_.push_back({check.component, check.type, instancePointer, prefabId, &instanceRoot});
    prefab.required_.clear();
}

void ReadContext::CheckRequired() const {
    for (const auto& check : required_) {
        const auto field = check.type->unsetRequired(*check.component);
        if (!field) continue;
        // An empty prefab id marks a component of this file, so the pointer can go down to the
        // field itself; otherwise it stops at the instance and the text names the field.
        if (check.prefab.empty())
            throw LoadError(file_, check.pointer + "/" + *field, "required reference is not set");
        throw LoadError(
            file_, check.pointer,
            "required reference " +
                DescribeUnsetRequired(*check.component, check.type->name, *field, *check.instanceRoot) +
                " of prefab '" + check.prefab + "' is not set");
    }
}

IndexedName SplitIndexedName(std::string_view text) {
    // For "Wall[12]" open is 4 and the digits are the 2 characters from position 5. "Wall[]" fails
    // the open + 2 test and stays a plain name. At most 8 digits are taken, so std::stoul cannot
    // overflow. The returned name is a view into text.
    if (text.size() >= 3 && text.back() == ']') {
        auto open = text.rfind('[');
        if (open != std::string_view::npos && open + 2 < text.size()) {
            std::string_view digits = text.substr(open + 1, text.size() - open - 2);
            bool allDigits = digits.size() < 9;
            for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
            if (allDigits)
                return {text.substr(0, open), static_cast<std::size_t>(std::stoul(std::string(digits)))};
        }
    }
    return {text, std::nullopt};
}

namespace {
GameObject* PickStep(const std::vector<GameObject*>& candidates, std::string_view step,
                     std::string& problem) {
    IndexedName parsed = SplitIndexedName(step);
    std::vector<GameObject*> named;
    for (GameObject* candidate : candidates)
        if (candidate->name() == parsed.name) named.push_back(candidate);
    // A name that really ends in "[n]" still matches as it is.
    if (parsed.index && named.empty()) {
        for (GameObject* candidate : candidates)
            if (candidate->name() == step) return candidate;
    }
    if (named.empty()) {
        problem = "no object named " + Quoted(parsed.name);
        return nullptr;
    }
    if (parsed.index) {
        if (*parsed.index < named.size()) return named[*parsed.index];
        problem = "only " + std::to_string(named.size()) + " objects are named " + Quoted(parsed.name);
        return nullptr;
    }
    // Without an index, several matches are an error rather than a silent choice of the first.
    if (named.size() > 1) {
        problem = std::to_string(named.size()) + " objects are named " + Quoted(parsed.name) + "; write " +
                  Quoted(std::string(parsed.name) + "[0]") + " for the first";
        return nullptr;
    }
    return named.front();
}

// The pointers are borrowed; the object still owns its children.
std::vector<GameObject*> Children(const GameObject& object) {
    std::vector<GameObject*> children;
    children.reserve(object.children().size());
    for (auto& child : object.children()) children.push_back(child.get());
    return children;
}
}  // namespace

GameObject* FindByPath(GameObject* root, const std::vector<GameObject*>& roots, std::string_view path,
                       std::string& problem) {
    if (path.empty()) {
        if (root) return root;
        problem = "an empty path names no object";
        return nullptr;
    }
    GameObject* current = root;
    std::size_t begin = 0;
    // The <= lets a trailing slash count: "A/" gives a last step with an empty name, which must
    // match an object. For "A/B", begin goes 0, 2, 4 and the loop ends.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        std::string_view step = path.substr(begin, end - begin);
        // Without a root, the first step chooses among roots; later steps choose among the
        // children of the object just found.
        GameObject* next = PickStep(current ? Children(*current) : roots, step, problem);
        if (!next) {
            // Names the part already matched: if "C" is missing in "A/B/C", begin is 4 and the
            // text says "A/B".
            if (begin > 0) problem += " under " + Quoted(std::string(path.substr(0, begin - 1)));
            return nullptr;
        }
        current = next;
        begin = end + 1;
    }
    return current;
}

}  // namespace engine
