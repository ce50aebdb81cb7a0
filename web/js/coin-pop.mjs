// A tap on a mine throws a few coins out of it (nothing when motion is to be reduced). The click
// is the game's; this only adds the look, after it.
export function startCoinPop(document) {
  const reduced = globalThis.matchMedia?.('(prefers-reduced-motion: reduce)');
  document.addEventListener('click', (event) => {
    const tap = event.target.closest?.('.mine__tap');
    if (!tap || tap.disabled || tap.getAttribute('aria-disabled') === 'true' || reduced?.matches) return;
    for (let i = 0; i < 5; i++) {
      const coin = document.createElement('img');
      coin.className = 'coin-pop';
      coin.src = 'art/currency/money.svg';
      coin.alt = '';
      coin.setAttribute('aria-hidden', 'true');
      const angle = (-150 + i * 30 + (i % 2) * 8) * (Math.PI / 180);
      coin.style.setProperty('--dx', `${Math.round(Math.cos(angle) * 46)}px`);
      coin.style.setProperty('--dy', `${Math.round(Math.sin(angle) * 46)}px`);
      coin.style.animationDelay = `${i * 25}ms`;
      coin.addEventListener('animationend', () => coin.remove(), { once: true });
      tap.append(coin);
    }
  });
}
