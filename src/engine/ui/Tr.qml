pragma Singleton
import QtQuick
import Engine.Ui

// Tr.text("LEVEL_N", level) is a term's translation with its arguments filled in. A binding that calls it follows the
// language.
QtObject {
    function text(term, ...args) {
        return Translator.Translate(Translator.language, term, args);
    }
}
