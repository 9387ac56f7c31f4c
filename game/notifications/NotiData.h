#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/notifications/NotiType.h"

namespace hueleaf {

// One authored entry of the notification configuration: the channel it registers and the look
// of the reminders of its type. The badge, do-not-disturb, light and vibration options are kept
// for the phone's channel settings; the schedule does not read them.
struct NotiData {
    std::string channelID;
    std::string channelName;
    std::string channelDes;
    bool canShowBadge = false;
    bool canBypassDnd = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> virationPattern;
    std::string group;
    std::string title;
    std::string content;
    std::string smallIconName;
    std::string largeIconName;
    hueleaf::NotiType notiType = hueleaf::NotiType::NONE;

    std::string& ChannelID() { return channelID; }
    std::string& ChannelName() { return channelName; }
    std::string& ChannelDes() { return channelDes; }
    std::string& Title() { return title; }
    std::string& Content() { return content; }
    std::string& Group() { return group; }
    std::string& SmallIconName() { return smallIconName; }
    std::string& LargeIconName() { return largeIconName; }
    hueleaf::NotiType& NotiType() { return notiType; }
};

}  // namespace hueleaf
