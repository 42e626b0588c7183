#pragma once
// The one look of a text box whose text is not taken as typed, wherever a box is checked.

class QLineEdit;

namespace brevlin {

// Gives the box a light red base when `marked`, else its inherited palette again.
void MarkBox(QLineEdit& box, bool marked);

}  // namespace brevlin
