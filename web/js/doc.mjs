// The privacy-policy and terms pages open in a tab of their own beside the game: going back
// closes that tab, and the game still running in the first one is there again. Starting the
// game here instead would only find it playing in the other tab. A page the game did not open
// cannot close itself and follows the link to the game.
const back = document.querySelector('.doc__back');
back?.addEventListener('click', (event) => {
  event.preventDefault();
  window.close();
  setTimeout(() => { location.href = back.href; }, 300);
});
