/*
 * Fills the global type registry with the platform's component types, pairing a C++ class with a
 * text name. The names are string literals, so renaming a class does not change the name it is
 * registered under.
 */
#include "platform/platform_types.h"

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/event_system.h"
#include "platform/particle_system.h"
#include "platform/posed_mesh.h"
#include "platform/rect_transform.h"
#include "platform/renderer.h"
#include "platform/rigid_body.h"
#include "platform/shadow_caster.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"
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
  // A new component type needs its include above and an Add here. AnimatorTransition has a
  // Describe too but is not added: it is a plain struct held in the Animator's transitions field.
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
  r.Add<Renderer>("Renderer");
  r.Add<PosedMesh>("PosedMesh");
  r.Add<SpriteRenderer>("SpriteRenderer");
  r.Add<TextLabel>("TextLabel");
  r.Add<Camera>("Camera");
  r.Add<Animator>("Animator");
  r.Add<ParticleSystem>("ParticleSystem");
  r.Add<RigidBody>("RigidBody");
  r.Add<ShadowCaster>("ShadowCaster");
}

}  // namespace Ostrel::Platform
