// What the player can see and reach on the page.

// Shown when neither the element nor any ancestor is hidden.
export function isShown(element) {
  for (let e = element; e; e = e.parentElement) if (e.hidden) return false;
  return true;
}

// The controls inside a container that take the keyboard's focus, in document order.
export function focusables(container) {
  return [...container.querySelectorAll('button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])')]
    .filter((e) => !e.disabled && isShown(e) && e.getClientRects().length > 0);
}
