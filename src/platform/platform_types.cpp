#include "platform/platform_types.h"

#include "platform/audio_source.h"
#include "platform/canvas.h"
#include "platform/event_system.h"
#include "platform/rect_transform.h"
#include "platform/type_registry.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_joystick.h"
#include "platform/ui_layout_row.h"
#include "platform/ui_slider.h"
#include "platform/ui_text.h"

namespace Ostrel::Platform {

void RegisterPlatformTypes() {
  TypeRegistry& r = TypeRegistry::Global();
  r.Add<AudioSource>("AudioSource");
  r.Add<Canvas>("Canvas");
  r.Add<RectTransform>("RectTransform");
  r.Add<Text>("Text");
  r.Add<Image>("Image");
  r.Add<Button>("Button");
  r.Add<Slider>("Slider");
  r.Add<LayoutRow>("LayoutRow");
  r.Add<Joystick>("Joystick");
  r.Add<EventSystem>("EventSystem");
}

}  // namespace Ostrel::Platform
