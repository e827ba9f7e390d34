/*
 * Turns one JSON plan into a Plan and stops at the first thing that does not fit, with an
 * exception. ReadPlan parses the file, checks the top-level keys and fills the fields, handing
 * each course entry to ReadItem. Both go through a Reader, which holds the file name and checks
 * keys and value types before anything is stored. A key left out keeps the default written in
 * Plan.h, so a plan states only what differs from it; only the path, and each item's distance and
 * kind, must be given.
 */
#include "tools/levels/Plan.h"

#include <fstream>
#include <stdexcept>

#include "engine/serialize/Json.h"

namespace levels {

namespace {

using engine::Json;

struct Reader {
    std::string file;

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(file + ": " + where + ": " + what);
    }
    // The object at `where`, with only the given keys.
    const Json& Object(const Json& value, const std::string& where,
                       std::initializer_list<const char*> keys) const {
        // Must come before any lookup by key. The key check makes a misspelt "lanes" an error;
        // otherwise Take would find no "lane" and quietly keep the default.
        if (!value.is_object()) Fail(where, "expected an object");
        for (const auto& [key, item] : value.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) Fail(where + "/" + key, "unknown key");
        }
        return value;
    }
    // Copies one optional value, with the check chosen by the target's type. An absent key leaves
    // the target as it was, which is how the defaults survive.
    template <class T>
    void Take(const Json& object, const char* key, const std::string& where, T& target) const {
        if (!object.contains(key)) return;
        const Json& value = object.at(key);
        const std::string at = where + "/" + key;
        // bool is tested before the integers because std::is_integral_v<bool> is true: further
        // down, "tutorial": true would be refused as not a whole number.
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) Fail(at, "expected true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) Fail(at, "expected a string");
        } else if constexpr (std::is_integral_v<T>) {
            // Without this, get would cut 2.5 down to 2 and turn a seed of -1 into a huge unsigned
            // number.
            if (!value.is_number_integer() || value.get<long long>() < 0)
                Fail(at, "expected a whole number of 0 or more");
        } else {
            // Whole numbers pass too, so "at": 40 is fine for a float.
            if (!value.is_number()) Fail(at, "expected a number");
        }
        target = value.get<T>();
    }
};

// A value that is not a string ends in the same failure as an unknown name, and the message lists
// the choices: "expected one of Jump, SkinRun". No return is needed after Fail, which is
// [[noreturn]].
template <class T>
T ReadNamed(const Reader& r, const Json& value, const std::string& where,
            std::initializer_list<std::pair<const char*, T>> names) {
    if (value.is_string())
        for (const auto& [name, item] : names)
            if (value.get<std::string>() == name) return item;
    std::string list;
    for (const auto& [name, item] : names) list += std::string(list.empty() ? "" : ", ") + name;
    r.Fail(where, "expected one of " + list);
}

// {"at": 40, "wall": {"lane": 2}} gives an Item at 40 whose wall has lane 2 and the default yaw 0.
// The value is const, so each [] must follow a contains: on a const object a missing key is
// undefined behaviour.
Item ReadItem(const Reader& r, const Json& value, const std::string& where) {
    r.Object(value, where, {"at", "crowd", "line", "row", "wall", "gate", "water", "sign"});
    if (!value.contains("at")) r.Fail(where, "an item needs its distance \"at\"");
    Item item;
    r.Take(value, "at", where, item.at);
    int kinds = 0;
    if (value.contains("crowd")) {
        const std::string w = where + "/crowd";
        const Json& o = r.Object(value["crowd"], w, {"lane", "count", "spread", "depth"});
        Crowd c;
        r.Take(o, "lane", w, c.lane);
        r.Take(o, "count", w, c.count);
        r.Take(o, "spread", w, c.spread);
        r.Take(o, "depth", w, c.depth);
        item.crowd = c;
        ++kinds;
    }
    if (value.contains("line")) {
        const std::string w = where + "/line";
        const Json& o = r.Object(value["line"], w, {"lane", "count", "spacing"});
        Line l;
        r.Take(o, "lane", w, l.lane);
        r.Take(o, "count", w, l.count);
        r.Take(o, "spacing", w, l.spacing);
        item.line = l;
        ++kinds;
    }
    if (value.contains("row")) {
        const std::string w = where + "/row";
        const Json& o = r.Object(value["row"], w, {"count", "from", "to"});
        Row row;
        r.Take(o, "count", w, row.count);
        r.Take(o, "from", w, row.from);
        r.Take(o, "to", w, row.to);
        item.row = row;
        ++kinds;
    }
    if (value.contains("wall")) {
        const std::string w = where + "/wall";
        const Json& o = r.Object(value["wall"], w, {"lane", "yaw"});
        Wall wall;
        r.Take(o, "lane", w, wall.lane);
        r.Take(o, "yaw", w, wall.yaw);
        item.wall = wall;
        ++kinds;
    }
    if (value.contains("gate")) {
        const std::string w = where + "/gate";
        const Json& o = r.Object(value["gate"], w, {"lane", "gap"});
        Gate g;
        r.Take(o, "lane", w, g.lane);
        r.Take(o, "gap", w, g.gap);
        item.gate = g;
        ++kinds;
    }
    if (value.contains("water")) {
        const std::string w = where + "/water";
        const Json& o = r.Object(value["water"], w, {"length"});
        Water water;
        r.Take(o, "length", w, water.length);
        // make_levels scales the water by length / 14 along z, so 0 would flatten it.
        if (water.length <= 0) r.Fail(w + "/length", "expected a length above 0");
        item.water = water;
        ++kinds;
    }
    if (value.contains("sign")) {
        const std::string w = where + "/sign";
        const Json& o = r.Object(value["sign"], w, {"text", "lane"});
        Sign s;
        r.Take(o, "text", w, s.text);
        r.Take(o, "lane", w, s.lane);
        item.sign = s;
        ++kinds;
    }
    // Catches an item with only a distance (0 kinds) as well as one with two. A wall and a sign at
    // the same place are two items with the same "at".
    if (kinds != 1) r.Fail(where, "an item is exactly one of crowd, line, row, wall, gate, water, sign");
    return item;
}

}  // namespace

Plan ReadPlan(const std::filesystem::path& file) {
    const Reader r{file.string()};
    std::ifstream in(file);
    if (!in) throw std::runtime_error(r.file + ": cannot be read");
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::parse_error& error) {
        // The parser's message does not know the file, so it is wrapped with the name.
        throw std::runtime_error(r.file + ": not JSON (" + error.what() + ")");
    }
    r.Object(json, "",
             {"finish", "theme", "seed", "path", "loseAtOrBelowSize", "jumpStep", "tutorial", "laneHint",
              "course"});
    Plan plan;
    // The scene is named by the file alone: Beach2.json gives "Beach2", and renaming the plan
    // changes which scene is written.
    plan.scene = file.stem().string();
    if (json.contains("finish"))
        plan.finish = ReadNamed<FinishKind>(r, json["finish"], "/finish",
                                            {{"Jump", FinishKind::Jump}, {"SkinRun", FinishKind::SkinRun}});
    if (json.contains("theme"))
        plan.theme = ReadNamed<Theme>(r, json["theme"], "/theme",
                                      {{"Meadow", Theme::Meadow},
                                       {"Autumn", Theme::Autumn},
                                       {"Beach", Theme::Beach},
                                       {"Snow", Theme::Snow}});
    r.Take(json, "seed", "", plan.seed);
    r.Take(json, "loseAtOrBelowSize", "", plan.loseAtOrBelowSize);
    r.Take(json, "jumpStep", "", plan.jumpStep);
    r.Take(json, "tutorial", "", plan.tutorial);
    // The optional is set only when the key is there. make_levels tests for its presence and not
    // its value, so a hint of 0 still adds the dial.
    if (json.contains("laneHint")) {
        float side = 0;
        r.Take(json, "laneHint", "", side);
        plan.laneHint = side;
    }
    // The order of the tests matters: json is not const here, so [] on a missing "path" would
    // insert a null.
    if (!json.contains("path") || !json["path"].is_array() || json["path"].size() < 2)
        r.Fail("/path", "expected two or more points [x, z]");
    for (std::size_t i = 0; i < json["path"].size(); ++i) {
        const Json& p = json["path"][i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            r.Fail("/path/" + std::to_string(i), "expected a point [x, z]");
        // The second number is z though it lands in the vec2's y: [3, 20] becomes the world point
        // (3, 0, 20) in make_levels.
        plan.path.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (json.contains("course")) {
        if (!json["course"].is_array()) r.Fail("/course", "expected a list of items");
        // Items keep the file's order. make_levels draws its random numbers in that order, so
        // swapping two crowds moves their people.
        for (std::size_t i = 0; i < json["course"].size(); ++i)
            plan.course.push_back(ReadItem(r, json["course"][i], "/course/" + std::to_string(i)));
    }
    return plan;
}

}  // namespace levels
