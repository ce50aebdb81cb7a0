// Analytics events of the game: to the console and to a buffer the tests read.

export function createAnalytics({ buffer = [] } = {}) {
  globalThis.tycoonAnalytics = buffer;
  return {
    log(event) {
      buffer.push(event);
      console.info(`[analytics] ${event.name} ${JSON.stringify(event.parameters)}`);
    },
  };
}
