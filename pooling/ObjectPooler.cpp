/*
 * Hands out copies of template objects by tag, reusing idle ones before making new ones, and takes
 * them back. Three dictionaries built together from the configured lists lead from pool tags to
 * pools, from group tags to groups and from group tags to member pool tags. Spawning takes from
 * the front of a pool's queue, and returning deactivates the object and appends it at the back.
 * The idleIds set mirrors the queue. Group spawns only choose a pool tag, evenly or by weight, and
 * then follow the same path as a single spawn.
 */
#include "pooling/ObjectPooler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Errors.h"
#include "engine/Excerpt.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/serialize/Instantiate.h"

namespace {
// The tag a pool is listed under once the pooler starts.
std::string TagOf(const Pool& pool) {
    // Without a template this falls back to poolTag, so the content check can run on a half-filled
    // pool.
    return pool.nameAsTag && pool.templateObject ? pooling::TemplateName(*pool.templateObject) : pool.poolTag;
}

// Reports each entry whose tag an earlier entry already has. With tags A, B, A in pools, the
// failure is reported at index 2 and names pools/0 as the first user.
template <class Entry, class Tag>
void RejectDuplicateTags(const std::vector<std::shared_ptr<Entry>>& entries, const char* key,
                         const char* what, Tag tagOf, engine::ReadContext& context) {
    engine::ReadContext::Step list(context, key);
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Empty slots are skipped but still counted, so the reported index matches the position in
        // the list.
        if (!entries[i]) continue;
        const std::string tag = tagOf(*entries[i]);
        auto [seen, added] = first.try_emplace(tag, i);
        if (added) continue;
        engine::ReadContext::Step step(context, i);
        context.Fail(std::string(what) + " " + engine::Quoted(tag) + " is already used by " + key + "/" +
                     std::to_string(seen->second));
    }
}
}  // namespace

void ObjectPooler::CheckContent(engine::ReadContext& context) const {
    RejectDuplicateTags(pools, "pools", "pool tag", TagOf, context);
    RejectDuplicateTags(
        poolGroups, "poolGroups", "group tag", [](const PoolGroup& group) { return group.groupTag; },
        context);
}

// The order matters: the pools may replace their poolTag with the template name, and the groups
// copy poolTag afterwards. Each call rebuilds all three dictionaries.
void ObjectPooler::EnsureInitialized() {
    InitializeSingleObjectPools();
    InitializeObjectPoolGroups();
}

const std::unordered_map<std::string, std::shared_ptr<Pool>>& ObjectPooler::PoolsDictionary() {
    if (!poolsDictionary_) EnsureInitialized();
    return *poolsDictionary_;
}

const std::unordered_map<std::string, std::shared_ptr<PoolGroup>>& ObjectPooler::PoolGroupsDictionary() {
    if (!poolGroupsDictionary_) EnsureInitialized();
    return *poolGroupsDictionary_;
}

const std::unordered_map<std::string, std::vector<std::string>>&
ObjectPooler::GroupTagToHisPoolTagsDictionary() {
    if (!groupTagToHisPoolTagsDictionary_) EnsureInitialized();
    return *groupTagToHisPoolTagsDictionary_;
}

void ObjectPooler::InitializePooler() {
    EnsureInitialized();
}

void ObjectPooler::InitializeSingleObjectPools() {
    auto& dictionary = poolsDictionary_.emplace();
    for (const auto& pool : pools) {
        if (!pool) continue;  // an empty slot in the list
        // Pools are shared objects that outlive the dictionary, so a repeated initialization has
        // to empty the queue and its id set together.
        pool->poolQueue.clear();
        pool->idleIds.clear();
        // Written back into the pool, because the groups read the tag from there.
        if (pool->nameAsTag) pool->poolTag = pooling::TemplateName(*pool->templateObject);
        if (!dictionary.try_emplace(pool->poolTag, pool).second)
            throw engine::DuplicateKeyError(pool->poolTag);
    }
}

void ObjectPooler::InitializeObjectPoolGroups() {
    auto& groups = poolGroupsDictionary_.emplace();
    auto& groupTags = groupTagToHisPoolTagsDictionary_.emplace();
    for (const auto& group : poolGroups) {
        if (!group) continue;
        // The weighted draw takes its range from totalWeight, so it has to be computed before the
        // first spawn.
        group->CalculateTotalWeight();
        if (!groups.try_emplace(group->groupTag, group).second)
            throw engine::DuplicateKeyError(group->groupTag);
        std::vector<std::string> tags;
        // A member without a pool still takes a slot, so the other members' shares of the even
        // draw stay the same.
        for (const WeightedPool& member : group->poolsInGroup)
            tags.push_back(member.pool ? member.pool->poolTag : "");
        groupTags.emplace(group->groupTag, std::move(tags));
    }
}

// Only logs. The lookup that callers make next deals with the missing tag itself.
void ObjectPooler::TryFindPoolTag(const std::string& poolTag) {
    if (!PoolsDictionary().contains(poolTag))
        engine::Log::Error("Threse is no pool with pooltag == " + poolTag);
}

void ObjectPooler::TryFindGroupTag(const std::string& groupTag) {
    if (!GroupTagToHisPoolTagsDictionary().contains(groupTag))
        engine::Log::Error("Threse is no poolgroup with grouptag == " + groupTag);
}

Pool& ObjectPooler::RegisteredPool(const std::string& poolTag) {
    return *engine::ValueAt(PoolsDictionary(), poolTag);
}

PoolGroup& ObjectPooler::RegisteredGroup(const std::string& groupTag) {
    return *engine::ValueAt(PoolGroupsDictionary(), groupTag);
}

// The one place where copies of templates are made.
engine::GameObject* ObjectPooler::MakeCopy(Pool& pool, const std::string& poolTag) {
    // The container is made with the first copy, or again when the earlier one is gone. For the
    // tag Bullet it is named BulletPool and sits under the pooler.
    if (!pool.parent) {
        engine::GameObject* container = runtime().CreateGameObject(poolTag + "Pool", gameObject());
        pool.parent = container->transform();
    }
    engine::GameObject* copy = engine::Instantiate(*pool.templateObject, pool.parent.Get());
    copy->SetName(pooling::TemplateName(*pool.templateObject));
    return copy;
}

engine::GameObject* ObjectPooler::SpawnObject(const std::string& poolTag) {
    TryFindPoolTag(poolTag);
    Pool& pool = RegisteredPool(poolTag);
    engine::GameObject* object = nullptr;
    // Idle objects destroyed meanwhile (with their container, say) are dropped, not handed out.
    while (!object && !pool.poolQueue.empty()) {
        const engine::Ref<engine::GameObject>& idle = pool.poolQueue.front();
        // The id must leave the set along with the queue entry; otherwise a later ReturnObject
        // would take the spawned object for an idle one and ignore it. This reads through a
        // reference to the front entry, so it has to happen before pop_front.
        pool.idleIds.erase(idle.InstanceId());
        object = idle.Get();
        pool.poolQueue.pop_front();
    }
    if (object)
        object->SetActive(true);
    else
        object = MakeCopy(pool, poolTag);
    // The timer starts for reused and new objects alike.
    if (pool.autoReturn) DelayedReturnObject(object, poolTag, pool.autoReturnDelay);
    return object;
}

// Null passes through unchanged, since a weighted draw can end without an object. The object is
// already active when it is moved.
engine::GameObject* ObjectPooler::Place(engine::GameObject* object, glm::vec3 position, glm::quat rotation) {
    if (object) {
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
    }
    return object;
}

engine::GameObject* ObjectPooler::SpawnObject(const std::string& poolTag, glm::vec3 position,
                                              glm::quat rotation) {
    return Place(SpawnObject(poolTag), position, rotation);
}

engine::GameObject* ObjectPooler::SpawnRandomObject(const std::string& groupTag) {
    TryFindGroupTag(groupTag);
    const std::vector<std::string>& tags = engine::ValueAt(GroupTagToHisPoolTagsDictionary(), groupTag);
    if (tags.empty())
        throw engine::GameError(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    // The upper bound is excluded: three tags give 0, 1 or 2. Members are equally likely here,
    // whatever their weights.
    const int i = runtime().random().Range(0, static_cast<int>(tags.size()));
    return SpawnObject(tags[static_cast<std::size_t>(i)]);
}

engine::GameObject* ObjectPooler::SpawnRandomObject(const std::string& groupTag, glm::vec3 position,
                                                    glm::quat rotation) {
    return Place(SpawnRandomObject(groupTag), position, rotation);
}

engine::GameObject* ObjectPooler::SpawnWeightedRandomObject(const std::string& groupTag) {
    TryFindGroupTag(groupTag);
    const PoolGroup& group = RegisteredGroup(groupTag);
    // r from 0 to the total, both included: the first member also wins r = 0.
    int r = runtime().random().Range(0, group.totalWeight + 1);
    // Each step subtracts the weight of the member passed over. With weights 2, 3 and 5 and a
    // total of 10, r from 0 to 2 picks the first, 3 to 5 the second and 6 to 10 the third. For r =
    // 6 the remainders are 4 and then 1, which the weight 5 covers.
    for (const WeightedPool& member : group.poolsInGroup) {
        if (member.weight >= r) return SpawnObject(member.pool ? member.pool->poolTag : "");
        r -= member.weight;
    }
    // A group without members ends here, as the loop has nothing to try.
    engine::Log::Error("Return null with " + std::to_string(r) + " weight. Maybe weight are not assigned.");
    return nullptr;
}

engine::GameObject* ObjectPooler::SpawnWeightedRandomObject(const std::string& groupTag, glm::vec3 position,
                                                            glm::quat rotation) {
    return Place(SpawnWeightedRandomObject(groupTag), position, rotation);
}

void ObjectPooler::ReturnObject(engine::GameObject* toReturn, const std::string& poolTag) {
    TryFindPoolTag(poolTag);
    Pool& pool = RegisteredPool(poolTag);
    // Checked after the pool lookup, so an unknown tag shows up before a null object does.
    if (!toReturn) throw engine::ArgumentNullError("toReturn");
    // The insert tests and marks in one step. A second return of the same object stops here;
    // queued twice, it could be handed to two callers at once.
    if (!pool.idleIds.insert(toReturn->InstanceId()).second) return;  // idle already
    toReturn->SetActive(false);
    pool.poolQueue.emplace_back(toReturn);
}

void ObjectPooler::DelayedReturnObject(engine::GameObject* toReturn, const std::string& poolTag,
                                       float delay) {
    // Seconds become whole milliseconds, so 0.25 gives 250, and a negative delay counts as 0.
    const auto ms = std::max<std::int64_t>(0, std::llround(static_cast<double>(delay) * 1000.0));
    // The object or the pooler may be destroyed during the wait, so the timer holds references it
    // can test instead of raw pointers. The tag is captured by copy because the caller's string
    // may be gone by then.
    engine::Ref<engine::GameObject> object(toReturn);
    engine::Ref<ObjectPooler> self(this);
    runtime().timers().Post(ms, [object, self, poolTag] {
        if (!object || !self) return;
        self->TryFindPoolTag(poolTag);
        self->ReturnObject(object.Get(), poolTag);
    });
}
