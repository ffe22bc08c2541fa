#pragma once

#include "engine/core/Scope.h"
#include "framework/container/Service.h"
#include "game/shell/downloads/AssetCatalog.h"

#include <functional>
#include <optional>
#include <stop_token>

class QImage;

namespace Corvana::Framework
{
class Config;
}

namespace App
{

class ConfigImpl;
class DownloadableAssetsContainer;

/// Brings the housing content to the device: in the background a minute after the start, or at once when the housing
/// screen asks. A failed download is tried again at the next configured address, for as long as it takes. Each attempt
/// ends in `OnHousingAssetsDownloadSucceeded` or `OnHousingAssetsDownloadFailed` on the event bus.
class DownloadableAssetsService final : public Corvana::Framework::Service, public Corvana::Framework::IDisposable
{
public:
    /// Used when the configuration names no address. The build setting "housing.defaultUrl" replaces it.
    static constexpr const char* DEFAULT_CDN_URL = "https://cdn.corvana.invalid/bingo/";
    /// In seconds of game time.
    static constexpr int DOWNLOADING_DELAY = 60;
    static constexpr int RETRY_REQUEST_DELAY = 1;

    static void Describe(Corvana::Framework::Descriptor<DownloadableAssetsService>& type);
    DownloadableAssetsService(DownloadableAssetsContainer& container, ConfigImpl& config);
    void Dispose() override { mScope.Clear(); }
    Engine::Scope& GetScope() { return mScope; }

    /// Where the files are asked for now.
    static const std::string& BundlesPath();
    /// The addresses in a JSON list; nothing for an empty list or any other text.
    static std::optional<std::vector<std::string>> ParseUrls(std::string_view text);

    const DownloadableAssetsContainer& AssetsContainer() const { return mAssetsContainer; }
    bool IsDownloaded() const { return mIsDownloaded; }
    bool IsDownloading() const { return _downloadOperationHandle.has_value(); }
    /// An attempt has failed, and none has succeeded since.
    bool IsDownloadRetrying() const { return mIsDownloadRetrying; }

    /// The bytes that are still to come.
    Engine::Task<std::int64_t> GetAssetsDownloadSize();
    /// Calls off the background download, for a caller that starts it itself.
    void CancelDelay() { _delayCancellationTokenSource.request_stop(); }
    /// Starts `DownloadAssetsAsync` on the service's own account, so that it outlasts the caller.
    void StartDownload();
    /// Deletes the downloaded files, and starts to fetch them again.
    void ClearCache();

    /// These throw `DamagedAssetError` for a file that is not whole on the device, and start to download it.
    Engine::Task<Engine::Bytes> LoadFile(std::string name);
    /// Given `cover`, a larger picture is made just large enough to cover that many pixels.
    Engine::Task<QImage> LoadImage(std::string name, QSize cover = {});
    /// The same, with the pixels to cover asked for once the file has been read.
    Engine::Task<QImage> LoadImage(std::string name, std::function<QSize()> cover);

    /// Gets the fraction that has arrived, in every frame of a download.
    std::function<void(float)> ProgressUpdateCallback;

private:
    static std::vector<std::string> GetBundlesUrls();
    static void CustomExceptionHandler(const std::exception_ptr& exception);

    void OnConfigInitialized(Corvana::Framework::Config& config);
    Engine::Task<> SetupDownloadableAssets();
    void InitializeCatalog();
    Engine::Task<const AssetCatalog*> Catalog();
    void SetBundlesPath();
    Engine::Task<> StartDownloadingDelay();
    Engine::Task<> DownloadAssetsAsync();
    Engine::Task<> DownloadHousing(std::shared_ptr<DownloadStatus> status);
    void OnHousingAssetsDownloadFailed();
    void Retry();
    void OverrideAssetsWebRequest(Engine::HttpRequest& request) const;

    DownloadableAssetsContainer& mAssetsContainer;
    std::optional<AssetCatalog> mCatalog;
    std::string _defaultBundlesPath;
    int _urlIndex = 0;
    bool mIsDownloaded = false;
    bool mIsDownloadRetrying = false;
    std::stop_source _delayCancellationTokenSource;
    std::optional<Engine::Task<>> _downloadOperationHandle;
    Engine::Scope mScope;
};

}
