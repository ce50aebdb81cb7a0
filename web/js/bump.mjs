// Makes an element jump once more. Two classes with the same keyframes under two names take
// turns: a new animation name restarts the animation without reading the layout back, which a
// remove, a forced reflow and an add would do in the middle of a frame.
export function bump(element) {
  const again = element.classList.contains('bump');
  element.classList.toggle('bump', !again);
  element.classList.toggle('bump-again', again);
}
