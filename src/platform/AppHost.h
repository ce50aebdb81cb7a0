#pragma once

#include <string_view>

namespace tycoon {

// The app around the game: the system browser, quitting, and the device's back key. In the
// browser the back key is the page's history back and Escape, and quitting commits the save and
// stops the game.
class AppHost {
 public:
  virtual ~AppHost() = default;

  // Opens a page address in the system browser. One it cannot open is its own business.
  virtual void OpenUrl(std::string_view address) = 0;
  // Quits the app.
  virtual void Quit() = 0;
  // Whether the back key was released since the last call: asked once a frame, this is "was it
  // released in this frame".
  virtual bool TakeBackKeyRelease() = 0;
  // Tells the player, without stopping play, that part of the saved game could not be read and
  // was reset (or all of it, kept aside), and where the backups are. Once per start at most.
  virtual void TellSaveWasReset(bool wholeSave) { (void)wholeSave; }
};

}  // namespace tycoon
