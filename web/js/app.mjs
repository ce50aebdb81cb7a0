// The app around the game: a page address opens in a new tab, the back key is Escape or the
// browser's back (the page keeps one history entry of its own for it), and quitting stops the
// game, its save committed, and says that the tab can be closed.

export function createApp({ window = globalThis.window, document = globalThis.document, texts,
  backKey, stop }) {
  const ownEntry = { tycoonBack: true };
  window.history.pushState(ownEntry, '');
  window.addEventListener('popstate', () => {
    window.history.pushState(ownEntry, '');
    backKey();
  });
  window.addEventListener('keyup', (event) => {
    if (event.key === 'Escape') backKey();
  });

  function showQuit() {
    let root = document.getElementById('quit-screen');
    if (!root) {
      root = document.createElement('section');
      root.id = 'quit-screen';
      root.className = 'quit-screen';
      root.setAttribute('aria-labelledby', 'quit-screen-title');
      const title = document.createElement('h1');
      title.id = 'quit-screen-title';
      title.textContent = texts.get('page_quit_title_key', 'See you soon!');
      const body = document.createElement('p');
      body.textContent = texts.get('page_quit_text_key',
        'Your progress is saved. You can close this tab now.');
      root.append(title, body);
      document.body.append(root);
    }
    root.hidden = false;
    const app = document.getElementById('app');
    if (app) app.hidden = true;
    document.body.dataset.state = 'quit';
  }

  return {
    openUrl(address) {
      window.open(address, '_blank', 'noopener,noreferrer');
    },
    // Asked from inside one of the game's own calls: the game stops once that call is over.
    quit() {
      window.setTimeout(() => {
        stop();
        showQuit();
      }, 0);
    },
  };
}
