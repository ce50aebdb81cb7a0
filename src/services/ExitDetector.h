#pragma once

#include "economy/SoundEffects.h"
#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "platform/AppHost.h"
#include "toolkit/Button.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// Asks for confirmation when the player releases the device's back key, and quits on yes. Each
// release shows the dialog, also when it is already shown; only no hides it.
class ExitDetector {
 public:
  struct Widgets {
    Widget& view;  // the view's own object; it stays active, the dialog is its child
    Widget& exitDialog;
    Button& noButton;
    Button& yesButton;
  };

  // The exit confirmation's widgets; the dialog starts hidden. Its fixed texts are the page's.
  //
  //   exit-detector                       the view's object, always active
  //   exit-detector/dialog                the dialog
  //   exit-detector/no-button             stays in the game
  //   exit-detector/yes-button            quits
  static Widgets Build(WidgetTree& tree, Widget& parent);

  ExitDetector(Widgets widgets, SoundEffects& audioPlayer, AppHost& app, FrameLoop& frameLoop);
  ExitDetector(const ExitDetector&) = delete;
  ExitDetector& operator=(const ExitDetector&) = delete;

  // The per-frame back-key test, while visible.
  void Update();
  void OnNoButtonClick();
  void OnYesButtonClick();

 private:
  void OnVisibilityChanged(bool visible);

  Widgets _w;
  SoundEffects& _audioPlayer;
  AppHost& _app;
  FrameLoop& _frameLoop;
  Subscriptions _visibility;     // for the view's whole life
  Subscriptions _subscriptions;  // while visible
};

}  // namespace tycoon
