#pragma once

#include <cstdint>
#include <string>

#include "engine/Subscriptions.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class AudioPlayer;
class DialogController;
class TutorialStateMachine;

// Chooses between the two main screens, Assets and Investors. Choosing the screen already shown
// only opens the dialog that names it. The two buttons stay hidden through tutorial levels 1
// to 7.
class BottomPanelUi {
 public:
  struct Widgets {
    Widget& object;
    Button& assetsButton;
    Button& investorsButton;
    Widget& assetsScreen;
    Widget& investorsScreen;
    Image& assetsImage;
    Image& investorsImage;
    Image& backgroundImage;
  };
  struct Pictures {
    std::string selectedSprite;
    std::string unselectedSprite;
    std::string assetsBackground;
    std::string investorsBackground;
  };
  struct Models {
    AudioPlayer& audioPlayer;
    TutorialStateMachine& tutorialStateMachine;
    DialogController& dialogController;
  };

  // Ids:
  //   background                       the scene background (a picture)
  //   bottom-panel
  //   bottom-panel/assets-button       bottom-panel/assets-image its picture
  //   bottom-panel/investors-button    bottom-panel/investors-image its picture
  // The two screens are built elsewhere and handed in; the Investors screen starts hidden.
  // The background goes first under the parent, so that everything else lies above it.
  static Image& BuildBackground(WidgetTree& tree, Widget& parent, const Pictures& pictures);
  static Widgets Build(WidgetTree& tree, Widget& parent, Widget& assetsScreen,
                       Widget& investorsScreen, Image& background, const Pictures& pictures);

  BottomPanelUi(Widgets widgets, Pictures pictures, Models models);
  BottomPanelUi(const BottomPanelUi&) = delete;
  BottomPanelUi& operator=(const BottomPanelUi&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowAssetsScreen();
  void ShowInvestorsScreen();
  void OnTutorialLevelChanged(std::int32_t level);

  Widgets _widgets;
  Pictures _pictures;
  AudioPlayer& _audioPlayer;
  TutorialStateMachine& _tutorialStateMachine;
  DialogController& _dialogController;
  bool _isCurrentAssetScreen = true;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
