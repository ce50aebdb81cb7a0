// One tab plays a save. The playing tab holds a Web Lock; a tab that finds it held shows "the game
// is open in another tab" with a button to play here, and writes nothing. That button asks the
// playing tab (over a BroadcastChannel) to hand over: it commits its save, stops, releases the
// lock and says the game moved; the asking tab then gets the lock and starts from the save.

import { uncoverPage } from './page-cover.mjs';

const LockName = 'tycoon-game';
const ChannelName = 'tycoon-game';
const TakeOverFlag = 'tycoon-take-over';

export function createTabs({ document = globalThis.document, navigator = globalThis.navigator,
  sessionStorage = globalThis.sessionStorage, location = globalThis.location, texts }) {
  const channel = 'BroadcastChannel' in globalThis ? new BroadcastChannel(ChannelName) : null;
  let handOver = null;

  function screen(titleKey, titleFallback, bodyKey, bodyFallback, onPlayHere) {
    let root = document.getElementById('other-tab');
    if (!root) {
      root = document.createElement('section');
      root.id = 'other-tab';
      root.className = 'other-tab';
      root.setAttribute('aria-labelledby', 'other-tab-title');
      const title = document.createElement('h1');
      title.id = 'other-tab-title';
      const body = document.createElement('p');
      body.id = 'other-tab-text';
      const button = document.createElement('button');
      button.type = 'button';
      button.id = 'other-tab-play-here';
      root.append(title, body, button);
      document.body.append(root);
    }
    document.getElementById('other-tab-title').textContent = texts.get(titleKey, titleFallback);
    document.getElementById('other-tab-text').textContent = texts.get(bodyKey, bodyFallback);
    const button = document.getElementById('other-tab-play-here');
    button.textContent = texts.get('OtherTabPlayHere', 'Play here');
    button.disabled = false;
    button.onclick = () => {
      button.disabled = true;
      onPlayHere();
    };
    root.hidden = false;
    // The game's page stays out of sight and out of reach while another tab plays.
    const app = document.getElementById('app');
    if (app) app.hidden = true;
    document.body.dataset.state = 'other-tab';
    uncoverPage(document);
    button.focus();
  }

  function hideScreen() {
    const root = document.getElementById('other-tab');
    if (root) root.hidden = true;
    const app = document.getElementById('app');
    if (app) app.hidden = false;
  }

  // Resolves once this tab may play; `stop` is called when another tab takes the game over.
  async function acquire({ stop }) {
    if (!navigator.locks) return; // no way to tell tabs apart: play
    const takingOver = sessionStorage.getItem(TakeOverFlag) === '1';
    sessionStorage.removeItem(TakeOverFlag);
    const holding = (resolveStart) => () => new Promise((release) => {
      handOver = () => {
        stop();
        release();
        screen('OtherTabMovedTitle', 'The game moved to another tab',
          'OtherTabMovedText', 'It is playing in another tab now. Play here to bring it back.',
          () => {
            // This page's game has stopped for good: start afresh, asking for the game.
            sessionStorage.setItem(TakeOverFlag, '1');
            location.reload();
          });
      };
      hideScreen();
      resolveStart();
    });

    await new Promise((resolveStart) => {
      const wait = () => {
        channel?.postMessage({ type: 'take-over' });
        navigator.locks.request(LockName, holding(resolveStart));
      };
      if (takingOver) {
        wait();
        return;
      }
      // A reload can find the lock of the page it replaces not yet given back: one more try a
      // moment later before calling it another tab.
      const attempt = (triesLeft) => navigator.locks.request(LockName, { ifAvailable: true }, (lock) => {
        if (lock) return holding(resolveStart)();
        if (triesLeft > 0) {
          setTimeout(() => attempt(triesLeft - 1), 250);
        } else {
          screen('OtherTabTitle', 'The game is open in another tab',
            'OtherTabText', 'Only one tab can play at a time, so that no progress is lost.', wait);
        }
        return undefined;
      });
      attempt(1);
    });
  }

  channel?.addEventListener('message', (event) => {
    if (event.data?.type === 'take-over' && handOver) {
      const run = handOver;
      handOver = null;
      run();
    }
  });

  // Loads the page again to play on (a replaced save): the new page waits for this one's lock
  // instead of taking a slow release for another tab.
  function reloadToPlay() {
    sessionStorage.setItem(TakeOverFlag, '1');
    location.reload();
  }

  return { acquire, reloadToPlay };
}
