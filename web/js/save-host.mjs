// Hands a text to the game and takes its one answer back, over Module.host.saves. The game does
// the saves themselves (tycoon_saves_* calls, one JSON answer each); the page only shows them.
export function createSavesHost() {
  let input = '';
  let answer = null;
  return {
    input: () => input,
    answer: (json) => { answer = JSON.parse(json); },
    ask(module, call, text = '') {
      input = text;
      answer = null;
      try {
        module[`_tycoon_saves_${call}`]();
      } finally {
        input = '';
      }
      return answer || { ok: false, message: 'The game gave no answer.' };
    },
  };
}
