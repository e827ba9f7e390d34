#include "gameplay/props/TextControl.h"

void TextControl::Start() {
    if (editorText) editorText->SetActive(false);
    if (playModeText) playModeText->SetActive(true);
}
