// Disabling a control without losing the focus: a disabled control cannot
// hold the focus, and a browser that takes it away (at once or a moment
// later) leaves it on the page's body, where a keyboard user is lost.

// Sets `control.disabled` to `disabled`. A control about to be disabled while
// it holds the focus first hands the focus to `refuge`, so that no disabled
// control ever holds it; enabling moves no focus.
export function setDisabled(control, disabled, refuge) {
  if (disabled && control === document.activeElement) refuge.focus();
  control.disabled = disabled;
}
