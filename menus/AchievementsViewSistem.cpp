#include "menus/AchievementsViewSistem.h"

#include <algorithm>

namespace Zuvo {

void AchievementsViewSistem::Award(int id, int moment)
{
    pending_.push_back({id, moment});
}

bool AchievementsViewSistem::ShowPending(int moment)
{
    lastMoment_ = moment;
    const auto found = std::find_if(pending_.begin(), pending_.end(), [moment](const Pending& p) { return p.moment == moment; });
    if (found == pending_.end())
        return false;
    pending_.erase(found);
    return true;
}

} // namespace Zuvo
