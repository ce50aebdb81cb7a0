// The browser's turn between two slices of work: resolves in a task of its own, after what is
// already queued (input, rendering), without a timer's delay.
export function nextTask() {
  return new Promise((done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done();
    channel.port2.postMessage(null);
  });
}
