import QtQuick
import Game

// Scene 0: what the player sees while the game gets ready, and the components that last for the whole run.
Item {
    objectName: "StartScene"

    CompositionRoot {
        rootContainers: [services]

        AppRootContainer { id: services; autoRegisterObjects: [downloads] }
        DownloadableAssetsContainerUi { id: downloads }
    }

    ATTInitializer {}
    PlayerPrefsHelper {}
    AudioController {}
    NumberSoundsController {}
    PerformanceTelemetryInitializer {}

    AppBootstrap {
        preloaderView: preloader
        onProgressChanged: preloader.progress = progress
    }

    Preloader { id: preloader }
}
