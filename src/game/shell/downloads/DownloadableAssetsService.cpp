/*
 * Runs the housing download from set-up to success. Once the configuration is ready, it picks an
 * address, loads the packaged catalogue and measures what is missing; then it either marks the
 * content as downloaded or waits out the delay and starts an attempt. A failed attempt raises an
 * event that this service hears too, and that leads to another attempt at the next address. The
 * catalogue keeps its first address, and each request is rewritten to the current one. The handle
 * of the running download admits one attempt at a time.
 */
#include "game/shell/downloads/DownloadableAssetsService.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Images.h"
#include "framework/container/Descriptor.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/ConfigImpl.h"
#include "game/shell/downloads/DownloadableAssetsContainer.h"
#include "game/shell/events/EventController.h"
#include "game/shell/services/Services.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace Engine;

namespace App
{

namespace
{

constexpr const char* LOG_PREFIX = "[DownloadableAssetsService] ";
constexpr const char* CACHE_FOLDER = "bundles";
constexpr float LOGGED_PROGRESS_STEP = 0.1f;

// Shared by the whole process, because the static BundlesPath and CustomExceptionHandler read it
// without an instance.
std::string& CurrentBundlesPath()
{
    static Immortal<std::string> path;
    return *path;
}

template <typename... Args>
void Log(std::string_view pattern, const Args&... arguments)
{
    Console::Info(LOG_PREFIX + Format(pattern, arguments...));
}

std::string PlatformFolder()
{
    const std::string& platform = Platform::Device().PlatformName;
    // Any other platform falls back to the Android folder.
    return platform == "iOS" || platform == "UWP" ? platform : "Android";
}

}

void DownloadableAssetsService::Describe(Corvana::Framework::Descriptor<DownloadableAssetsService>& type)
{
    type.Constructor<DownloadableAssetsContainer&, ConfigImpl&>();
}

DownloadableAssetsService::DownloadableAssetsService(DownloadableAssetsContainer& container, ConfigImpl& config)
    : mAssetsContainer(container)
{
    config.AddOnInitializedCallback(this, &DownloadableAssetsService::OnConfigInitialized);
    // The service listens to an event that it raises itself, which closes the retry loop.
    EventController::AddListener(EventMessage::OnHousingAssetsDownloadFailed, this,
                                 &DownloadableAssetsService::OnHousingAssetsDownloadFailed);
}

const std::string& DownloadableAssetsService::BundlesPath()
{
    return CurrentBundlesPath();
}

std::optional<std::vector<std::string>> DownloadableAssetsService::ParseUrls(std::string_view text)
{
    const std::optional<Json> urls = text.starts_with('[') ? ParseJson(text) : std::nullopt;
    // One element of another type rejects the whole list: ["a", "b"] gives two addresses, but
    // ["a", 1] gives nothing.
    if (!urls || urls->empty() || !std::ranges::all_of(*urls, &Json::is_string))
        return std::nullopt;
    return urls->get<std::vector<std::string>>();
}

std::vector<std::string> DownloadableAssetsService::GetBundlesUrls()
{
    // ParseUrls never returns an empty list and the fallback has one element, so SetBundlesPath
    // can index the result.
    return ParseUrls(AppConfig::GetBundlesPath())
        .value_or(std::vector{BuildSettings::GetString("housing.defaultUrl", DEFAULT_CDN_URL)});
}

void DownloadableAssetsService::SetBundlesPath()
{
    const std::vector<std::string> urls = GetBundlesUrls();
    // Retry counts up without a limit, and the index wraps here: with two addresses, 2 becomes 0.
    // The list is read anew each time, so it may also have become shorter.
    if (_urlIndex >= std::ssize(urls))
    {
        _urlIndex = 0;
        Log("Can't set BundlesPath. Retrying");
    }
    const std::string& url = urls[_urlIndex];
    // The address "a" on iOS gives "a/iOS/" followed by the application version; "a/" gives the
    // same, as the slash is added only where it is missing.
    CurrentBundlesPath() =
        url + (url.ends_with('/') ? "" : "/") + PlatformFolder() + "/" + Platform::Device().ApplicationVersion;
    Log("SetBundlesPath: {0}", BundlesPath());
}

void DownloadableAssetsService::OnConfigInitialized(Corvana::Framework::Config&)
{
    mScope.Run(SetupDownloadableAssets());
}

Task<> DownloadableAssetsService::SetupDownloadableAssets()
{
    SetBundlesPath();
    // A value here releases the callers that wait in Catalog(). Nothing is awaited between this
    // line and the end of InitializeCatalog, so on the same thread they find either a finished
    // catalogue or, if loading threw, an empty mCatalog.
    _defaultBundlesPath = BundlesPath();
    InitializeCatalog();

    // When nothing is missing, the flag is set but no success event is raised, so listeners must
    // check IsDownloaded as well.
    if (co_await GetAssetsDownloadSize() <= 0)
        mIsDownloaded = true;
    else
        mScope.Run(StartDownloadingDelay());
}

void DownloadableAssetsService::InitializeCatalog()
{
    const std::string text = ReadFile(Folders::Packaged() / AssetCatalog::FILE_NAME).value_or("");
    // The constructor throws on a bad catalogue, which leaves mCatalog empty and skips the lines
    // below.
    mCatalog.emplace(text, BundlesPath(), Folders::Persistent() / CACHE_FOLDER);
    Log("- Catalog load status: {0}", "Succeeded");
    Log("- Found locator: {0}", AssetCatalog::FILE_NAME);

    mCatalog->WebRequestOverride = [this](HttpRequest& request) { OverrideAssetsWebRequest(request); };
    mCatalog->ExceptionHandler = &CustomExceptionHandler;
}

// A screen may ask before the configuration is complete.
Task<const AssetCatalog*> DownloadableAssetsService::Catalog()
{
    co_await WaitWhile([this] { return _defaultBundlesPath.empty(); });
    if (!mCatalog)
        throw InvalidOperationException("The asset catalogue has failed to load");
    co_return &*mCatalog;
}

Task<std::int64_t> DownloadableAssetsService::GetAssetsDownloadSize()
{
    const AssetCatalog* catalog = co_await Catalog();
    const std::int64_t size = co_await catalog->GetDownloadSize(DownloadableAssetsContainer::HOUSING_ASSETS_LABEL);
    Log("Download size: {0}", size);
    co_return size;
}

Task<> DownloadableAssetsService::StartDownloadingDelay()
{
    Log("Downloading delay started");
    try
    {
        co_await Delay(Seconds(DOWNLOADING_DELAY), Clock::Game, _delayCancellationTokenSource.get_token());
    }
    catch (const OperationCanceledException&)
    {
        Log("Downloading delay cancelled");
        co_return;
    }
    Log("Downloading delay finished");
    StartDownload();
}

void DownloadableAssetsService::StartDownload()
{
    mScope.Run(DownloadAssetsAsync());
}

void DownloadableAssetsService::ClearCache()
{
    std::error_code error;
    // This overload reports a failure through the error code instead of throwing, so the steps
    // below run either way.
    std::filesystem::remove_all(Folders::Persistent() / CACHE_FOLDER, error);
    if (error)
        Console::Error(LOG_PREFIX + Format("The cache cannot be cleared: {0}", error.message()));
    mIsDownloaded = false;
    Log("Cache cleared");
    // Before the set-up, the set-up finds what is missing.
    if (!_defaultBundlesPath.empty())
        StartDownload();
}

// Waits for the catalogue inside the download task, so a catalogue that failed to load ends as a
// failed attempt, with its event and retry.
Task<> DownloadableAssetsService::DownloadHousing(std::shared_ptr<DownloadStatus> status)
{
    const AssetCatalog* catalog = co_await Catalog();
    co_await catalog->Download(DownloadableAssetsContainer::HOUSING_ASSETS_LABEL, std::move(status));
}

Task<> DownloadableAssetsService::DownloadAssetsAsync()
{
    // A second caller returns at once without an event of its own; the event of the running
    // attempt serves both.
    if (IsDownloading())
    {
        Log("Download already started");
        co_return;
    }

    Log("Download started");
    const auto status = std::make_shared<DownloadStatus>();
    // From here on IsDownloading is true. No await lies between the check above and this line, so
    // calls on one thread cannot start two attempts.
    _downloadOperationHandle = DownloadHousing(status);
    // Looks at the task once a frame. The loop ends as soon as the task is done, so the callback
    // may never get a 1; the end is told by the events below.
    for (float logged = 0; !_downloadOperationHandle->IsDone(); co_await NextFrame())
    {
        const float fraction = status->Fraction();
        // Measured from the last logged value, not in fixed tenths: after a line at 0.15, the next
        // needs more than 0.25.
        if (fraction > logged + LOGGED_PROGRESS_STEP)
        {
            Log("Download progress: {0}%", fraction * 100);
            logged = fraction;
        }
        if (ProgressUpdateCallback)
            ProgressUpdateCallback(fraction);
    }

    try
    {
        // Result() passes on the task's exception. The exchange empties the handle first, so
        // IsDownloading is already false when listeners hear of the outcome, and they can start a
        // new attempt from there.
        std::exchange(_downloadOperationHandle, std::nullopt)->Result();
    }
    catch (...)
    {
        Services::AnalyticsService()->TrackError("Downloadable assets download failed", std::current_exception(),
                                                 {{"url", BundlesPath()}});
        Log("Download failed");
        EventController::Invoke(EventMessage::OnHousingAssetsDownloadFailed);
        co_return;
    }
    // Both flags change before the event, so its listeners see the finished state.
    mIsDownloaded = true;
    mIsDownloadRetrying = false;
    Log("Download succeeded");
    EventController::Invoke(EventMessage::OnHousingAssetsDownloadSucceeded);
}

void DownloadableAssetsService::OnHousingAssetsDownloadFailed()
{
    // The event is raised from inside the failing attempt, and the delay lets that attempt return
    // before the next one starts.
    mScope.After(Seconds(RETRY_REQUEST_DELAY), [this] { Retry(); });
}

// An attempt that the housing screen began during the wait goes on, and takes the next address for the rest of its
// requests. A success during the wait ends the cycle: starting it again would only fetch what is already here.
void DownloadableAssetsService::Retry()
{
    if (mIsDownloaded)
        return;
    mIsDownloadRetrying = true;
    ++_urlIndex;
    SetBundlesPath();
    StartDownload();
}

Task<Bytes> DownloadableAssetsService::LoadFile(std::string name)
{
    const AssetCatalog* catalog = co_await Catalog();
    try
    {
        co_return co_await catalog->Read(std::move(name));
    }
    catch (const DamagedAssetError&)
    {
        // The flag has to fall, or a pending Retry would return early. During a retry cycle no
        // extra attempt starts here, as the cycle itself fetches the file. The caller still gets
        // the exception and has to ask again later.
        mIsDownloaded = false;
        if (!mIsDownloadRetrying)
            StartDownload();
        throw;
    }
}

Task<QImage> DownloadableAssetsService::LoadImage(std::string name, QSize cover)
{
    return LoadImage(std::move(name), [cover] { return cover; });
}

Task<QImage> DownloadableAssetsService::LoadImage(std::string name, std::function<QSize()> cover)
{
    // Passes a copy of the name, which is still needed for the error message below.
    Bytes file = co_await LoadFile(name);
    // The capture calls cover() before the job is handed over, so it runs on this side and only
    // the decoding happens on the pool.
    std::optional<QImage> image =
        co_await ThreadPool::Run([file = std::move(file), cover = cover()] { return Images::Decode(file, cover); });
    if (!image)
        throw FormatException(name + " is not an image");
    co_return std::move(*image);
}

// The catalogue keeps the address that it began with.
void DownloadableAssetsService::OverrideAssetsWebRequest(HttpRequest& request) const
{
    if (_defaultBundlesPath == BundlesPath())
        return;
    // If the first path was "a/iOS/V" and the current one is "b/iOS/V", a request for "a/iOS/V/x"
    // goes to "b/iOS/V/x".
    request.Url = ReplaceAll(request.Url, _defaultBundlesPath, BundlesPath());
    Log("Request redirected to {0}", request.Url);
}

void DownloadableAssetsService::CustomExceptionHandler(const std::exception_ptr& exception)
{
    Console::Error(LOG_PREFIX +
                   Format("Error: {0}. Current BundlesPath: {1}", Engine::Describe(exception), BundlesPath()));
}

}
