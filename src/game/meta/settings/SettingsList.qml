import QtQuick
import Engine.Ui
import Game

// The rows that the settings popup and the pause popup share.
Column {
    id: list

    required property OptionsPopup options
    readonly property var flags: ({
        "en": "🇬🇧", "ru": "🇷🇺", "it": "🇮🇹", "es": "🇪🇸", "pt-BR": "🇧🇷", "fr": "🇫🇷", "de": "🇩🇪", "zh-CN": "🇨🇳", "zh-TW": "🇹🇼"
    })

    spacing: 12

    SettingRow {
        width: list.width
        icon: list.options.soundOn ? "icons/sound" : "icons/sound-off"
        term: "OPTIONS_SOUND"

        Toggle { objectName: "SoundToggle"; isOn: list.options.soundOn; onToggled: on => list.options.OnSoundToggle(on) }
    }

    SettingRow {
        visible: list.options.musicOffered
        width: list.width
        icon: "icons/music"
        term: "OPTIONS_MUSIC"

        Toggle { objectName: "MusicToggle"; isOn: list.options.musicOn; onToggled: on => list.options.OnMusicToggle(on) }
    }

    SettingRow {
        width: list.width
        icon: "icons/vibration"
        term: "OPTIONS_VIBRATION"

        Toggle { objectName: "VibroToggle"; isOn: list.options.vibroOn; onToggled: on => list.options.OnVibroToggle(on) }
    }

    ToggleGroup { id: voices }

    SettingRow {
        visible: list.options.voiceOffered
        width: list.width
        icon: "icons/voice"
        term: "OPTIONS_VOICE"

        Tab {
            objectName: "HighVoiceToggle"
            group: voices
            isOn: !list.options.lowVoice
            term: "OPTIONS_VOICE_HIGH"
            onToggled: list.options.OnVoiceToggleOn(0)
        }

        Tab {
            objectName: "LowVoiceToggle"
            group: voices
            isOn: list.options.lowVoice
            term: "OPTIONS_VOICE_LOW"
            onToggled: list.options.OnVoiceToggleOn(1)
        }
    }

    SettingRow {
        width: list.width
        icon: "icons/speed"
        term: "OPTIONS_GAME_SPEED"

        SpeedStepper { options: list.options }
    }

    SettingRow {
        width: list.width
        icon: "icons/language"
        term: "OPTIONS_LANGUAGE"

        Button {
            objectName: "LanguageButton"
            width: 490
            height: Theme.touchSize
            color: Theme.blue
            textSize: Theme.bodySize
            term: "LANGUAGE_POPUP_" + list.options.locale.toUpperCase()
            onClicked: list.options.OnLanguageButtonPressed()

            Text {
                x: 34
                y: 26
                text: list.flags[list.options.locale] ?? ""
                font { family: "Noto Color Emoji"; pixelSize: 58 }
            }
        }
    }
}
