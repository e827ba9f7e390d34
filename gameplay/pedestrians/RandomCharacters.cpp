/*
 * Start shows one random model and keeps its index, through which Pedestrian later finds that
 * model's animator.
 */
#include "gameplay/pedestrians/RandomCharacters.h"

#include <string>

#include "engine/Errors.h"
#include "engine/Runtime.h"

// A bad index throws, while an empty reference at a valid index comes back as null.
engine::GameObject* RandomCharacters::CurrentCharacter() const {
    if (randomIndex < 0 || randomIndex >= static_cast<int>(characters.size()))
        throw engine::GameError("Index was outside the bounds of the array.");
    return characters[static_cast<std::size_t>(randomIndex)].Get();
}

void RandomCharacters::Start() {
    stickman->SetActive(false);
    if (characters.empty()) throw engine::GameError("Index was outside the bounds of the array.");
    // The upper bound is excluded: 4 characters give 0 to 3.
    randomIndex = runtime().random().Range(0, static_cast<int>(characters.size()));
    characters[static_cast<std::size_t>(randomIndex)]->SetActive(true);
}
