#pragma once

#include <QString>

namespace Engine
{

/// The text with fewer places to break its lines, so that wrapping splits no word and leaves no number or sign alone on
/// a line. A number is bound to the word before it by a no-break space, or to the word after it when it begins a line;
/// a sign that stands apart, as French sets "!" and "»", to the word that it belongs to. Chinese has no spaces between
/// words: there the characters of each word, and a number beside them, are bound by word joiners.
QString KeepTogether(const QString& text);

/// The text as a person reads it, without what `KeepTogether` added.
QString AsRead(QString text);

}
