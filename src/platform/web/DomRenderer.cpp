#include "platform/web/DomRenderer.h"

#include <emscripten.h>

#include <variant>

#include "engine/Log.h"
#include "toolkit/WidgetChangeEncoder.h"

namespace {

tycoon::DomRenderer* g_renderer = nullptr;

// Applies a batch; false when an element was missing.
EM_JS(bool, tycoon_render_apply, (const char* batch, int length), {
  return Module.host.renderer.apply(UTF8ToString(batch, length));
});

// Tells the page what the batch's numbers mean, once, before any batch.
EM_JS(void, tycoon_render_schema, (const char* schema, int length), {
  Module.host.renderer.schema(UTF8ToString(schema, length));
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_press(std::uint32_t serial) {
  if (g_renderer) g_renderer->Press(serial);
}

namespace tycoon {

DomRenderer::DomRenderer(WidgetTree& tree) : _tree(tree) {
  g_renderer = this;
  const std::string schema = WidgetChangeEncoder::Schema();
  tycoon_render_schema(schema.data(), static_cast<int>(schema.size()));
}

DomRenderer::~DomRenderer() {
  if (g_renderer == this) g_renderer = nullptr;
}

bool DomRenderer::Render() {
  _tree.TakeChanges(_changes);
  if (_changes.empty()) return true;
  WidgetChangeEncoder::Encode(_changes, _batch);
  return tycoon_render_apply(_batch.data(), static_cast<int>(_batch.size()));
}

void DomRenderer::Press(std::uint32_t serial) {
  // A press between frames runs its handlers at once, as a tap does; what they change reaches
  // the page with the next frame.
  try {
    _tree.PressBySerial(serial);
  } catch (const std::exception& error) {
    const Widget* widget = _tree.BySerial(serial);
    Log::Error("[DomRenderer] press on " + (widget ? widget->Id() : std::to_string(serial)) +
               " failed: " + error.what());
  }
}

}  // namespace tycoon
