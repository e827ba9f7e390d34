/*
 * Sets both labels' active state once, in Start.
 */
#include "gameplay/props/TextControl.h"

void TextControl::Start() {
    editorText->SetActive(false);
    playModeText->SetActive(true);
}
