#pragma once
#include <memory>

namespace hueleaf {

class DeleteAskView;
class FirstOpenView;
class HomeView;
class MessageView;
class NoInternetView;
class PictureConfigCollection;
class PreviewPictureView;

// The lobby's screens around the list screen: home, first-open, preview with its confirmation,
// the toast and the no-network notice.
class LobbyScreensLayout {
public:
    static HomeView* BuildHome();
    static FirstOpenView* BuildFirstOpen(std::shared_ptr<const PictureConfigCollection> catalogue);
    static PreviewPictureView* BuildPreview();
    static DeleteAskView* BuildDeleteAsk();
    static MessageView* BuildMessage();
    static NoInternetView* BuildNoInternet();
};

}  // namespace hueleaf
