#include "app/Folders.h"
#include "app/Log.h"

int main()
{
    // Until the application object runs the start-up, the program only opens its log and ends.
    Zuvo::SetSaveFolderName(u"Quintarra_Lumbrisk_ce");
    openLogFile(Zuvo::GetAppDataFolder() + u"log.txt", "Quintarra: Lumbrisk Collector's Edition", "1.0");
    logMessage("System: start-up is not built yet; ending");
    return 0;
}
