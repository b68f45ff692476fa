// EditorWindow: what the component-wide code does with the single editor window — load it
// hidden, show it modally, hide it, unload it. The editor layer implements it; until a window
// is installed, the component has none.
#pragma once

namespace zeltapj::core {

class EditorWindow {
 public:
  virtual ~EditorWindow() = default;

  // Creates and loads the window if it is not loaded (its load handler runs); it stays hidden.
  virtual void load() = 0;
  // Shows the window modally, loading it first if needed; returns once it is hidden or closed.
  virtual void showModal() = 0;
  // Hides the window; a modal show then returns. Nothing when it is not loaded.
  virtual void hide() = 0;
  // Unloads the window (its unload handlers run); nothing when it is not loaded.
  virtual void unload() = 0;
  [[nodiscard]] virtual bool isLoaded() const = 0;
};

}  // namespace zeltapj::core
