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
      // Quitting is never the end of the road: the game comes back with its save.
      const again = document.createElement('button');
      again.type = 'button';
      again.id = 'quit-screen-again';
      again.textContent = texts.get('page_quit_again_key', 'Play again');
      again.addEventListener('click', () => window.location.reload());
      root.append(title, body, again);
      document.body.append(root);
    }
    root.hidden = false;
    const app = document.getElementById('app');
    if (app) app.hidden = true;
    document.body.dataset.state = 'quit';
    document.getElementById('quit-screen-again')?.focus();
  }

  // Part of the save (or all of it) could not be read and was reset: said once, over the game,
  // without stopping play, with the way to the backups.
  function saveReset(whole) {
    let root = document.getElementById('save-reset-notice');
    if (!root) {
      root = document.createElement('div');
      root.id = 'save-reset-notice';
      root.className = 'notice notice--reset';
      root.setAttribute('role', 'status');
      const text = document.createElement('p');
      text.className = 'notice__text';
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'notice__close';
      close.textContent = texts.get('page_notice_ok_key', 'OK');
      close.addEventListener('click', () => { root.hidden = true; });
      root.append(text, close);
      document.body.append(root);
    }
    root.querySelector('.notice__text').textContent = whole
      ? texts.get('page_save_reset_whole_key', 'Your saved game could not be read, so a new game has started; the old save is kept aside. Earlier copies are under Settings, Save and backups.')
      : texts.get('page_save_reset_part_key', 'Part of your saved game could not be read and was reset. Earlier copies are under Settings, Save and backups.');
    root.hidden = false;
  }

  return {
    saveReset,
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
