pragma Singleton

import QtQml

// Each language in its own words, so that a player finds theirs whatever the game is speaking.
QtObject {
    function nameOf(code: string): string {
        const names = {
            "en": "English",
            "ru": "Русский",
            "it": "Italiano",
            "es": "Español",
            "pt-BR": "Português",
            "fr": "Français",
            "de": "Deutsch",
            "zh-CN": "简体中文",
            "zh-TW": "繁體中文"
        };
        return names[code] ?? names.en;
    }
}
