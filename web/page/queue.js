// The queue of the pupil's events, which the system takes one by one while
// it runs, and the system's waits for time or the next event.

/**
 * @typedef {{ type: string, [field: string]: unknown }} PageEvent what the
 * system reads of an event: its type and the fields of that type
 */

/** @type {PageEvent[]} */
const queue = [];
let running = false;
let ready = false;
/** @type {(() => void) | null} */
let wake = null;
/** @type {number | undefined} when the system started, by performance.now(), its first picture drawn */
export let startedAt;

/** @type {{ down: number, move: number, up: number }} the system's codes of the pointer's actions */
export const mouseActions = { down: -1, move: -1, up: -1 };

/** @param {PageEvent | null | undefined} event */
function isMove(event) { return !!event && event.type === "mouse" && event.action === mouseActions.move; }

// A pointer move waits for the browser's next frame, and only the latest
// one counts: one picture a frame, none the screen would never show.
/** @type {PageEvent | null} */
let waitingMove = null;

/** @param {PageEvent} event */
export function post(event) {
  if (isMove(event)) {
    if (!waitingMove) requestAnimationFrame(postWaitingMove);
    waitingMove = event;
    return;
  }
  // Whatever follows a move, a press or a release too, comes after it.
  postWaitingMove();
  enqueue(event);
}

function postWaitingMove() {
  if (!waitingMove) return;
  const move = waitingMove;
  waitingMove = null;
  enqueue(move);
}

/** @param {PageEvent} event */
function enqueue(event) {
  // Only the latest pointer move counts; a backlog would lag behind the finger.
  if (isMove(event) && isMove(queue[queue.length - 1]))
    queue[queue.length - 1] = event;
  else
    queue.push(event);
  deliver();
}

function deliver() {
  if (!ready) return;
  if (running) {
    if (wake) wake();
    return;
  }
  running = true;
  const done = Module.ccall("RunQueuedEvents", null, [], [], { async: true });
  Promise.resolve(done).then(() => {
    running = false;
    if (queue.length) deliver();
  });
}

/** The system runs: the events waiting and all that follow go to it. */
export function start() {
  ready = true;
  startedAt = performance.now();
  deliver();
}

export function nextEvent() { return queue.length ? queue.shift() : null; }

// Sleeps until the time is up or an event arrives. A short remainder is
// waited out in yields that browsers do not round up to 4 ms.
/**
 * @param {number} ms
 * @returns {Promise<void>}
 */
export function wait(ms) {
  return new Promise((resolve) => {
    const deadline = performance.now() + ms;
    const done = () => {
      wake = null;
      resolve();
    };
    wake = done;
    if (queue.length) {
      done();
      return;
    }
    if (ms >= 5) {
      setTimeout(() => { if (wake === done) done(); }, ms - 1);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (wake !== done) return;
      if (performance.now() >= deadline) done(); else channel.port2.postMessage(0);
    };
    channel.port2.postMessage(0);
  });
}

export function idle() { return !running && queue.length === 0 && !waitingMove; }
