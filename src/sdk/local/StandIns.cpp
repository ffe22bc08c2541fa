/*
 * Creates all the simulated services as one object and registers each under its interface. Install
 * fills the registry, Current fetches the whole set and Uninstall clears the entries in reverse
 * order.
 */
#include "sdk/local/StandIns.h"

#include "sdk/Installed.h"

#include <memory>

namespace Sdk::Local
{

namespace
{

// An empty folder gives a default StateFile, with no path built from it.
StateFile FileIn(const std::filesystem::path& folder, const char* name)
{
    return folder.empty() ? StateFile() : StateFile(folder / name);
}

}

StandIns::StandIns(const std::filesystem::path& folder)
    : Consent(FileIn(folder, "consent.json")), Store(FileIn(folder, "store.json")),
      Social(FileIn(folder, "social.json")), AdvertisingId(FileIn(folder, "advertising-id.json"))
{
}

StandIns& StandIns::Install(const std::filesystem::path& folder)
{
    const std::shared_ptr<StandIns> all(new StandIns(folder));
    Sdk::Install<StandIns>(all);
    // Each pointer leads to a member but shares ownership of the whole set, so the set lives until
    // the last holder lets go.
    Sdk::Install<IAdMediation>({all, &all->Ads});
    Sdk::Install<IConsentForm>({all, &all->Consent});
    Sdk::Install<IStore>({all, &all->Store});
    Sdk::Install<ISocialNetwork>({all, &all->Social});
    Sdk::Install<INotificationScheduler>({all, &all->Notifications});
    Sdk::Install<IPush>({all, &all->Push});
    Sdk::Install<IReviewManager>({all, &all->Review});
    Sdk::Install<IAdvertisingIdClient>({all, &all->AdvertisingId});
    // The local pointer ends here, so the reference stays valid only while the registry or another
    // holder keeps the set.
    return *all;
}

void StandIns::Uninstall()
{
    Sdk::Install<IAdvertisingIdClient>(nullptr);
    Sdk::Install<IReviewManager>(nullptr);
    Sdk::Install<IPush>(nullptr);
    Sdk::Install<INotificationScheduler>(nullptr);
    Sdk::Install<ISocialNetwork>(nullptr);
    Sdk::Install<IStore>(nullptr);
    Sdk::Install<IConsentForm>(nullptr);
    Sdk::Install<IAdMediation>(nullptr);
    Sdk::Install<StandIns>(nullptr);
}

StandIns& StandIns::Current()
{
    return Get<StandIns>();
}

}
