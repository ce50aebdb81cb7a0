// What the player can see and reach on the page.

// Shown when neither the element nor any ancestor is hidden.
export function isShown(element) {
  for (let e = element; e; e = e.parentElement) if (e.hidden) return false;
  return true;
}

const Focusable = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

// The controls inside a container that take the keyboard's focus, in document order.
export function focusables(container) {
  return [...container.querySelectorAll(Focusable)].filter(takesFocus);
}

// Whether the element is a control the keyboard can reach now.
export function takesFocus(element) {
  return element.matches(Focusable) && !element.disabled && isShown(element) && element.getClientRects().length > 0;
}
