#pragma once

namespace lastwall {
class DialogueManager;
}

namespace lastwall::content {

// The dialogue layer of a scene: the canvas "DialogueCanvas" with the dialogue player, the big
// panel "DialoguePanel" (four portrait slots, name plates, the text box, continue and
// "SkipButton"), the tutorial hint panel, the dialogue store, and the developer panel "DevPanel"
// with the test button "NextDialogue" and the numbering labels, shown only when `devPanel`.
DialogueManager* AddDialogueLayer(bool devPanel);

}  // namespace lastwall::content
